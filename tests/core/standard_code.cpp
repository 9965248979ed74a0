// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_code.h"

#include <string_view>

namespace helixia::testing {
namespace {

// NCBI's layout: first, second and third base each run over T, C, A, G.
constexpr std::string_view kNcbiBases = "UCAG";
// Indexed by 16 * first + 4 * second + third in UCAG order: AUG is 32 + 0 + 3 = 35, an M.
constexpr std::string_view kNcbiAminoAcids =
    "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
constexpr std::string_view kAlphabetical = "ACGU";

// Reads the index, which must be below 64, as three base-4 digits: 14 gives 0, 3, 2, hence AUG.
std::string CodonAt(std::size_t index) {
  return {kAlphabetical[index / 16], kAlphabetical[index / 4 % 4], kAlphabetical[index % 4]};
}

}  // namespace

// Needs three letters out of U, C, A and G, because the result of find is used unchecked.
char Table1AminoAcid(const std::string& codon) {
  const std::size_t index =
      16 * kNcbiBases.find(codon[0]) + 4 * kNcbiBases.find(codon[1]) + kNcbiBases.find(codon[2]);
  return kNcbiAminoAcids[index];
}

TGeneticCode StandardGeneticCode() {
  TGeneticCode code;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const std::string codon = CodonAt(i);
    const char aminoAcid = Table1AminoAcid(codon);
    // The codon table marks stops with '_', not '*'.
    code[i] = {codon, aminoAcid == '*' ? '_' : aminoAcid};
  }
  return code;
}

CodonGrids StandardCodonGrids() {
  CodonGrids grids;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::string codon = CodonAt(i);
    const char aminoAcid = Table1AminoAcid(codon);
    std::string cell = "     " + std::string(1, aminoAcid);
    if (codon == "AUG") {
      cell = " Start (M)";
    } else if (aminoAcid == '*') {
      cell = "   Stop!";
    }
    // One grid per first base: AUG, index 14, lands in grid 0 at cell 14.
    grids[i / 16][i % 16] = {"  " + codon, cell};
  }
  return grids;
}

}  // namespace helixia::testing
