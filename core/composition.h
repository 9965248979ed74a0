// SPDX-License-Identifier: GPL-3.0-or-later
// Base composition and molecular weight of DNA.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace helixia {

// One column of the composition: the code counted (A, C, G, T, or '?' for all other
// codes together), how often it occurs and its share of the length in percent.
struct TBaseCount {
  char Code = '?';
  std::int32_t Count = 0;
  double Percent = 0.0;
};

struct BaseComposition {
  std::int64_t length = 0;
  std::array<TBaseCount, 5> composition{};  // A, C, G, T, then '?'
  std::int64_t purines = 0;                 // A, G, R
  std::int64_t pyrimidines = 0;             // C, T, Y
  std::int64_t others = 0;                  // every other character
  double gcPercent = 0.0;                   // C, G and S only: a lower bound with N etc.
};

// Counts one DNA sequence. The '?' column counts every code but A, C, G and T (R and Y
// included), while others counts only what is neither purine nor pyrimidine. For the
// empty sequence all counts and percentages are 0.
[[nodiscard]] BaseComposition CountBases(std::string_view sequence);

// The standard bases each capital letter stands for, lightest first (C, T, A, G);
// letters that are no DNA code are empty.
inline constexpr std::array<std::string_view, 26> CodeBases = {
    "A",    "CTG", "C", "TAG", "",   "",   "G", "CTA", "",    "",   "TG", "",   "CA",
    "CTAG", "",    "",  "",    "AG", "CG", "T", "",    "CAG", "TA", "",   "CT", ""};

struct WeightRange {
  double minimum = 0.0;
  double maximum = 0.0;
};

// The lightest and heaviest weight one code adds to a strand: N gives 289.18 (C) to
// 329.21 (G). A character that is no DNA code weighs nothing.
[[nodiscard]] WeightRange NucleotideWeight(char code);

// The weight range of one single strand: the codes' weights summed in sequence order,
// plus 17.01 for the strand. A double strand is this plus the same for its reverse
// complement, so it holds the strand term twice.
[[nodiscard]] WeightRange MolecularWeight(std::string_view sequence);

// MolecularWeight of ReverseComplement(dna), to the last bit, without making the
// reverse complement.
[[nodiscard]] WeightRange ReverseComplementWeight(std::string_view dna);

}  // namespace helixia
