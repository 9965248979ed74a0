// SPDX-License-Identifier: GPL-3.0-or-later
// The two Random buttons and the generator they draw from.
#include <chrono>
#include <random>

#include "core/random_sequence.h"
#include "ui/dna/tf_dna.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// Different in every run: the system's entropy source mixed with the clock, in case
// the former is deterministic on some platform.
std::uint64_t StartUpSeed() {
  std::random_device device;
  const std::uint64_t entropy = (std::uint64_t{device()} << 32) ^ device();
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return entropy ^ static_cast<std::uint64_t>(ticks);
}

}  // namespace

void TfDNA::UseRandomSource(RandomSource& random) { random_ = &random; }

void TfDNA::SeedRandomGenerator() {
  generator_.emplace(StartUpSeed());
  random_ = &*generator_;
}

void TfDNA::RandomBox(SequenceKind kind) {
  // A request beyond the load limit is refused before anything changes.
  if (LargestRandomLength(iRandomMin, iRandomMax) > kMaxRandomLength) {
    dialogs_.Message(this, tr("Random sequence"),
                     //: The quoted name is that of the Settings menu's item.
                     tr("A random sequence can be at most %1 bases long. Please lower the "
                        "lengths in \"Random sequence properties...\".")
                         .arg(kMaxRandomLength),
                     MessageIcon::Warning);
    return;
  }
  EmptyBoxes({ui_->edDNA, ui_->edRNA, ui_->edProtein});
  ui_->edTranslation->clear();
  SetCaption({});
  // The percentage counts only while extended codes are allowed.
  const std::int32_t percentage = bExtended ? iUncertain : 0;
  std::string& sequence = SequenceOf(kind);
  sHeader.clear();
  sequence.clear();  // freed before the new one is drawn
  RandomSequenceResult result =
      RandomSequence(kind, iRandomMin, iRandomMax, percentage, bUnknownOnly, *random_);
  sHeader = std::move(result.header);
  sequence = std::move(result.sequence);
  SetCaption(QString::fromStdString(sHeader.substr(1)));
  ShowSequence(BoxOf(kind), sequence, iCodesPerLine);
}

void TfDNA::btRandomDNAClick() { RandomBox(SequenceKind::DNA); }

void TfDNA::btRandomRNAClick() { RandomBox(SequenceKind::RNA); }

}  // namespace helixia
