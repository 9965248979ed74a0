// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/composition.h"

#include <algorithm>
#include <cmath>

#include "core/transcription.h"

namespace helixia {
namespace {

using ByteCounts = std::array<std::uint64_t, 256>;

// How often each byte occurs. Four interleaved tables avoid stalls on repeated bytes.
ByteCounts CountBytes(std::string_view text) {
  std::array<std::array<std::uint32_t, 256>, 4> partial{};
  ByteCounts total{};
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  const std::size_t size = text.size();
  while (i < size) {
    // 32-bit counters hold any block below 4 * 2^32 bytes.
    const std::size_t blockEnd = std::min(size, i + (std::size_t{1} << 30));
    for (; i + 4 <= blockEnd; i += 4) {
      ++partial[0][bytes[i]];
      ++partial[1][bytes[i + 1]];
      ++partial[2][bytes[i + 2]];
      ++partial[3][bytes[i + 3]];
    }
    for (; i < blockEnd; ++i) {
      ++partial[0][bytes[i]];
    }
    for (auto& table : partial) {
      for (std::size_t b = 0; b < 256; ++b) {
        total[b] += table[b];
      }
      table.fill(0);
    }
  }
  return total;
}

double Percent(std::uint64_t count, std::uint64_t length) {
  return length == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(length) * 100.0;
}

double BaseWeight(char base) {
  switch (base) {
    case 'A':
      return 313.21;
    case 'C':
      return 289.18;
    case 'G':
      return 329.21;
    case 'T':
      return 304.2;
    default:
      return 0.0;
  }
}

constexpr double kStrandTerm = 17.01;

// The five weights a code can add: nothing, then C, T, A and G.
constexpr std::array<char, 5> kWeightBases = {'\0', 'C', 'T', 'A', 'G'};
using WeightClassOf = std::array<std::uint8_t, 256>;
using ClassCounts = std::array<std::uint64_t, kWeightBases.size()>;

std::uint8_t WeightClass(char base) {
  const auto* found = std::find(kWeightBases.begin() + 1, kWeightBases.end(), base);
  return found == kWeightBases.end() ? 0 : static_cast<std::uint8_t>(found - kWeightBases.begin());
}

WeightClassOf MakeWeightClasses(bool heaviest) {
  WeightClassOf classes{};
  for (std::size_t letter = 0; letter < CodeBases.size(); ++letter) {
    const std::string_view bases = CodeBases[letter];
    if (!bases.empty()) {
      classes['A' + letter] = WeightClass(heaviest ? bases.back() : bases.front());
    }
  }
  return classes;
}

// A running sum that gives exactly what one `sum += weight` per code in order gives,
// but takes whole runs of codes at once. While the sum stays inside one binade, every
// addition rounds a given weight to the same whole number of ulps (none of the weights
// falls on a rounding tie above 2048), so a run's effect follows from its counts.
class SequentialWeightSum {
 public:
  explicit SequentialWeightSum(const WeightClassOf& classes) : classes_(classes) {}

  [[nodiscard]] double value() const { return value_; }

  void AddOne(unsigned char code) { value_ += BaseWeight(kWeightBases[classes_[code]]); }

  // How many codes the next AddRun may take; 0 when the next code must go singly.
  std::uint64_t Capacity() {
    if (value_ < kBulkFrom) {
      return 0;
    }
    int exponent = 0;
    std::frexp(value_, &exponent);
    ulp_ = std::ldexp(1.0, exponent - 53);
    std::uint64_t largest = 0;
    for (std::size_t k = 0; k < kWeightBases.size(); ++k) {
      const double weight = BaseWeight(kWeightBases[k]);
      const double whole = std::floor(weight / ulp_);
      const double rest = weight - whole * ulp_;
      if (rest == ulp_ / 2) {
        return 0;
      }
      ulps_[k] = static_cast<std::uint64_t>(whole) + (rest > ulp_ / 2 ? 1 : 0);
      largest = std::max(largest, ulps_[k]);
    }
    const auto units = static_cast<std::uint64_t>(value_ / ulp_);
    return (kBinadeEnd - units) / (largest + 1);
  }

  // Adds a run of codes given by their byte counts; at most Capacity() codes in all.
  void AddRun(const ByteCounts& counts) {
    ClassCounts perClass{};
    for (std::size_t b = 0; b < counts.size(); ++b) {
      perClass[classes_[b]] += counts[b];
    }
    auto units = static_cast<std::uint64_t>(value_ / ulp_);
    for (std::size_t k = 0; k < perClass.size(); ++k) {
      units += perClass[k] * ulps_[k];
    }
    value_ = static_cast<double>(units) * ulp_;
  }

 private:
  static constexpr double kBulkFrom = 2048.0;
  static constexpr std::uint64_t kBinadeEnd = std::uint64_t{1} << 53;

  const WeightClassOf& classes_;
  double value_ = 0.0;
  double ulp_ = 0.0;
  ClassCounts ulps_{};
};

const WeightClassOf kLightest = MakeWeightClasses(false);
const WeightClassOf kHeaviest = MakeWeightClasses(true);

// The classes of each code's complement: weighing a strand with these weighs the strand
// that pairs with it.
WeightClassOf ComplementClasses(const WeightClassOf& classes) {
  WeightClassOf complement{};
  for (std::size_t byte = 0; byte < complement.size(); ++byte) {
    complement[byte] = classes[static_cast<unsigned char>(ComplementBase(static_cast<char>(byte)))];
  }
  return complement;
}

const WeightClassOf kComplementLightest = ComplementClasses(kLightest);
const WeightClassOf kComplementHeaviest = ComplementClasses(kHeaviest);

// Sums the codes' weights in the order a strand is read: the sequence from its start,
// or (backwards) from its end, as its reverse complement reads with complement classes.
WeightRange WeighStrand(std::string_view sequence, const WeightClassOf& lightest,
                        const WeightClassOf& heaviest, bool backwards) {
  SequentialWeightSum minimum(lightest);
  SequentialWeightSum maximum(heaviest);
  const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
  const std::size_t size = sequence.size();
  std::size_t done = 0;
  while (done < size) {
    const std::uint64_t run =
        std::min<std::uint64_t>({minimum.Capacity(), maximum.Capacity(), size - done});
    if (run == 0) {
      const unsigned char code = bytes[backwards ? size - 1 - done : done];
      minimum.AddOne(code);
      maximum.AddOne(code);
      ++done;
      continue;
    }
    // A run's sum does not depend on the order of its codes, only on their counts.
    const ByteCounts counts =
        CountBytes(sequence.substr(backwards ? size - done - run : done, run));
    minimum.AddRun(counts);
    maximum.AddRun(counts);
    done += run;
  }
  return {minimum.value() + kStrandTerm, maximum.value() + kStrandTerm};
}

}  // namespace

BaseComposition CountBases(std::string_view sequence) {
  const ByteCounts counts = CountBytes(sequence);
  BaseComposition result;
  const std::uint64_t length = sequence.size();
  result.length = static_cast<std::int64_t>(length);
  std::uint64_t standard = 0;
  const std::string_view columns = "ACGT";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::uint64_t count = counts[static_cast<unsigned char>(columns[i])];
    standard += count;
    result.composition[i] = {columns[i], static_cast<std::int32_t>(count), Percent(count, length)};
  }
  result.composition[4] = {'?', static_cast<std::int32_t>(length - standard),
                           Percent(length - standard, length)};
  const std::uint64_t purines = counts['A'] + counts['G'] + counts['R'];
  const std::uint64_t pyrimidines = counts['C'] + counts['T'] + counts['Y'];
  result.purines = static_cast<std::int64_t>(purines);
  result.pyrimidines = static_cast<std::int64_t>(pyrimidines);
  result.others = static_cast<std::int64_t>(length - purines - pyrimidines);
  result.gcPercent = Percent(counts['C'] + counts['G'] + counts['S'], length);
  return result;
}

WeightRange NucleotideWeight(char code) {
  const auto byte = static_cast<unsigned char>(code);
  return {BaseWeight(kWeightBases[kLightest[byte]]), BaseWeight(kWeightBases[kHeaviest[byte]])};
}

WeightRange MolecularWeight(std::string_view sequence) {
  return WeighStrand(sequence, kLightest, kHeaviest, false);
}

WeightRange ReverseComplementWeight(std::string_view dna) {
  return WeighStrand(dna, kComplementLightest, kComplementHeaviest, true);
}

}  // namespace helixia
