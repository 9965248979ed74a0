// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_sequence.h"

#include <algorithm>
#include <string_view>

#include "core/translation.h"

namespace helixia {
namespace {

constexpr std::string_view kStandardBases = "ACGU";
constexpr std::string_view kUncertainBases = "MRWSYKVHDBN";
constexpr std::array<std::string_view, 3> kStopCodons = {"UAA", "UAG", "UGA"};

// Chooses bases one at a time and keeps the share of uncertain ones below the target.
// A template, so that the program's own generator is called without virtual dispatch.
template <typename Source>
class BaseChooser {
 public:
  BaseChooser(Source& random, std::int64_t drawnLength, std::int64_t percent, bool unknownOnly)
      : random_(random), drawnLength_(drawnLength), percent_(percent), unknownOnly_(unknownOnly) {}

  char Next() {
    const auto roll = static_cast<std::int64_t>(random_.Below(100));
    // 100 * u / len < p, exact in integers since len > 0 whenever a base is chosen.
    if (roll >= 100 - percent_ && 100 * uncertain_ < percent_ * drawnLength_) {
      const char code = kUncertainBases[random_.Below(kUncertainBases.size())];
      ++uncertain_;
      return unknownOnly_ ? 'N' : code;
    }
    return kStandardBases[random_.Below(kStandardBases.size())];
  }

 private:
  Source& random_;
  std::int64_t drawnLength_;
  std::int64_t percent_;
  bool unknownOnly_;
  std::int64_t uncertain_ = 0;
};

void InsertStopCodon(std::string& sequence, RandomSource& random) {
  const std::uint64_t choice = random.Below(4);
  if (choice == 0) {
    return;
  }
  const auto length = static_cast<std::int64_t>(sequence.size());
  const std::int64_t lowest = length / 3 * 2;
  std::int64_t position =
      lowest +
      static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(length - lowest + 1)));
  position = std::max<std::int64_t>(position, 1);
  while (position % 3 != 1) {
    --position;
  }
  sequence.insert(static_cast<std::size_t>(position - 1), kStopCodons[choice - 1]);
}

// Fills the sequence with codons of three chosen bases, none of them a stop codon.
template <typename Source>
void FillCodons(std::string& sequence, Source& random, std::int64_t drawnLength,
                std::int64_t percent, bool unknownOnly) {
  BaseChooser<Source> chooser(random, drawnLength, percent, unknownOnly);
  char* out = sequence.data();
  char* const end = out + sequence.size();
  for (; out != end; out += 3) {
    do {
      out[0] = chooser.Next();
      out[1] = chooser.Next();
      out[2] = chooser.Next();
    } while (IsStopCodon(std::string_view(out, 3)));
  }
}

// Rounded to the nearest: a remainder of 2 rounds up, 1 rounds down.
std::int64_t CodonCount(std::int64_t drawnLength) {
  return std::max<std::int64_t>((drawnLength + 1) / 3, 0);
}

}  // namespace

std::int64_t LargestRandomLength(std::int32_t minimumLength, std::int32_t maximumLength) {
  return CodonCount(std::max(minimumLength, maximumLength)) * 3 + 3;
}

std::int64_t DrawRandomLength(RandomSource& random, std::int32_t minimumLength,
                              std::int32_t maximumLength) {
  const std::int64_t spread =
      std::max<std::int64_t>(std::int64_t{maximumLength} - minimumLength, 0) + 1;
  return minimumLength +
         static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(spread)));
}

RandomSequenceResult RandomSequence(SequenceKind kind, std::int32_t minimumLength,
                                    std::int32_t maximumLength, std::int32_t uncertainPercent,
                                    bool unknownOnly, RandomSource& random) {
  RandomSequenceResult result;
  result.header = ">Random " + std::string(KindWord(kind)) + " sequence";
  const std::int64_t drawnLength = DrawRandomLength(random, minimumLength, maximumLength);
  const std::int64_t codons = CodonCount(drawnLength);

  std::string& sequence = result.sequence;
  // Room for the planted stop codon up front, so the string is never copied.
  sequence.reserve(static_cast<std::size_t>(codons) * 3 + 3);
  sequence.resize(static_cast<std::size_t>(codons) * 3);
  if (auto* generator = dynamic_cast<RandomGenerator*>(&random)) {
    FillCodons(sequence, *generator, drawnLength, uncertainPercent, unknownOnly);
  } else {
    FillCodons(sequence, random, drawnLength, uncertainPercent, unknownOnly);
  }
  InsertStopCodon(sequence, random);
  if (kind == SequenceKind::DNA) {
    std::replace(sequence.begin(), sequence.end(), 'U', 'T');
  }
  return result;
}

}  // namespace helixia
