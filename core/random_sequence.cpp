// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_sequence.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/transcription.h"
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
    constexpr std::uint64_t kRolls = 100;
    constexpr std::uint64_t kStandard = kStandardBases.size();
    std::uint64_t standard = 0;
    std::int64_t roll = 0;
    if constexpr (kJointDraw) {
      // The draw below 100 and the one below 4 made as one draw below 400: its quotient
      // and remainder by 4 are independent and uniform. An uncertain base leaves the
      // remainder unused, as it would leave a draw below 4 unmade.
      const std::uint64_t both = random_.Below(kRolls * kStandard);
      roll = static_cast<std::int64_t>(both / kStandard);
      standard = both % kStandard;
    } else {
      roll = static_cast<std::int64_t>(random_.Below(kRolls));
    }
    // 100 * u / len < p, exact in integers since len > 0 whenever a base is chosen.
    if (roll >= 100 - percent_ && 100 * uncertain_ < percent_ * drawnLength_) {
      const char code = kUncertainBases[random_.Below(kUncertainBases.size())];
      ++uncertain_;
      return unknownOnly_ ? 'N' : code;
    }
    if constexpr (!kJointDraw) {
      standard = random_.Below(kStandard);
    }
    return kStandardBases[standard];
  }

 private:
  Source& random_;
  std::int64_t drawnLength_;
  std::int64_t percent_;
  bool unknownOnly_;
  std::int64_t uncertain_ = 0;
  // Any other source sees the draws one by one, in the documented order.
  static constexpr bool kJointDraw = std::is_same_v<Source, RandomGenerator>;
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

// IsStopCodon of three bases, without making a string of them.
bool IsStopCodonAt(const std::array<char, 3>& codon) {
  return codon[0] == 'U' && ((codon[1] == 'A' && (codon[2] == 'A' || codon[2] == 'G')) ||
                             (codon[1] == 'G' && codon[2] == 'A'));
}

// The 64 codons by index 16 * b1 + 4 * b2 + b3 (bases in ACGU order), with their stops.
struct CodonTable {
  std::array<std::array<char, 3>, 64> bases{};
  std::array<bool, 64> stop{};
};

constexpr CodonTable MakeCodonTable() {
  CodonTable table;
  for (std::size_t index = 0; index < 64; ++index) {
    table.bases[index] = {kStandardBases[index / 16], kStandardBases[index / 4 % 4],
                          kStandardBases[index % 4]};
    const std::string_view codon(table.bases[index].data(), 3);
    table.stop[index] = codon == "UAA" || codon == "UAG" || codon == "UGA";
  }
  return table;
}

constexpr CodonTable kCodons = MakeCodonTable();

// Without uncertain bases every base is one of four, equally likely, whatever the draw
// below 100 gave: six random bits make a whole candidate codon, drawn again while it
// is a stop codon, just as base by base.
void FillStandardCodons(std::string& sequence, RandomGenerator& random) {
  constexpr int kCodonBits = 6;
  for (char* out = sequence.data(); out != sequence.data() + sequence.size(); out += 3) {
    std::uint64_t codon = random.Bits(kCodonBits);
    while (kCodons.stop[codon]) {
      codon = random.Bits(kCodonBits);
    }
    std::memcpy(out, kCodons.bases[codon].data(), 3);
  }
}

// Fills the sequence with codons of three chosen bases, none of them a stop codon.
template <typename Source>
void FillCodons(std::string& sequence, Source& random, std::int64_t drawnLength,
                std::int64_t percent, bool unknownOnly) {
  if constexpr (std::is_same_v<Source, RandomGenerator>) {
    if (percent == 0) {
      FillStandardCodons(sequence, random);
      return;
    }
  }
  BaseChooser<Source> chooser(random, drawnLength, percent, unknownOnly);
  for (char* out = sequence.data(); out != sequence.data() + sequence.size(); out += 3) {
    // Built in a local codon, which the generator's state cannot share memory with.
    std::array<char, 3> codon{};
    do {
      codon = {chooser.Next(), chooser.Next(), chooser.Next()};
    } while (IsStopCodonAt(codon));
    std::memcpy(out, codon.data(), codon.size());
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
    ReverseTranscribeInPlace(sequence);
  }
  return result;
}

}  // namespace helixia
