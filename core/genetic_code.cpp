// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/genetic_code.h"

#include "core/trim.h"

namespace helixia {
namespace {

// Cell text is trimmed and turned either into the codon table or into the three-letter column.
// Both functions treat AUG specially in the first grid only, and the table also fixes the stop
// codons of the last grid.
constexpr std::size_t kFirstGrid = 0;
constexpr std::size_t kLastGrid = 3;

}  // namespace

TGeneticCode GeneticCodeFromCells(const CodonGrids& grids) {
  TGeneticCode code;
  for (std::size_t grid = 0; grid < grids.size(); ++grid) {
    for (std::size_t row = 0; row < grids[grid].size(); ++row) {
      const CodonCells& cells = grids[grid][row];
      // Grid 3, row 15 lands in entry 63.
      TCodonEntry& entry = code[16 * grid + row];
      entry.Codon = std::string(TrimControl(cells.codon).substr(0, 3));
      const std::string_view aminoAcid = TrimControl(cells.aminoAcid);
      if (grid == kFirstGrid && entry.Codon == "AUG") {
        entry.AminoAcid = 'M';
      } else if (grid == kLastGrid && IsStopCodon(entry.Codon)) {
        entry.AminoAcid = '_';
      } else {
        // A cell that is blank after trimming gives 'X', which also keeps front() off an empty
        // view.
        entry.AminoAcid = aminoAcid.empty() ? 'X' : aminoAcid.front();
      }
    }
  }
  return code;
}

std::string ThreeLetterCell(std::size_t grid, const CodonCells& row) {
  const bool startRow = grid == kFirstGrid && TrimControl(row.codon) == "AUG";
  std::string cell(startRow ? 2 : 6, ' ');
  cell += AminoAcidLabel(TrimControl(row.aminoAcid));
  return cell;
}

}  // namespace helixia
