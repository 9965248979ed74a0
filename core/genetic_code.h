// SPDX-License-Identifier: GPL-3.0-or-later
// The genetic code as the genetic code window lays it out: four grids of 16 rows, one
// grid per first base (A, C, G, U), each row a codon cell and an amino acid cell.
#pragma once

#include <array>
#include <string>

#include "core/translation.h"

namespace helixia {

// Columns 0 and 1 of one grid row as displayed, e.g. "  AAA" and "     K".
struct CodonCells {
  std::string codon;
  std::string aminoAcid;
};

using CodonGrid = std::array<CodonCells, 16>;
using CodonGrids = std::array<CodonGrid, 4>;

// The codon table read from the cells: grid g (0-based), row r (0-based) gives entry
// 16*g + r. The codon is the trimmed codon cell cut to 3 characters; the amino acid is
// "M" for AUG in the first grid, "_" for UAA, UAG and UGA in the last, else the first
// character of the trimmed amino acid cell.
[[nodiscard]] TGeneticCode GeneticCodeFromCells(const CodonGrids& grids);

// The text of column 2 for one row of grid g (0-based): six spaces, two for AUG in the
// first grid, then AminoAcidLabel of the trimmed amino acid cell ("      Lys").
[[nodiscard]] std::string ThreeLetterCell(std::size_t grid, const CodonCells& row);

}  // namespace helixia
