// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/genetic_code.h"

#include <gtest/gtest.h>

#include "standard_code.h"

namespace helixia {
namespace {

// Turns four grids of sixteen text rows into the 64-entry genetic code and checks the result
// against a known table, then checks how untidy cells are read and how the three-letter column is
// written. Row r of grid g becomes entry 16 * g + r, with bases ordered A, C, G, U.
TEST(GeneticCodeFromCells, LaidOutCellsGiveNcbiTableOne) {
  const TGeneticCode code = GeneticCodeFromCells(testing::StandardCodonGrids());
  const TGeneticCode expected = testing::StandardGeneticCode();
  for (std::size_t i = 0; i < code.size(); ++i) {
    EXPECT_EQ(code[i].Codon, expected[i].Codon) << "entry " << i + 1;
    EXPECT_EQ(code[i].AminoAcid, expected[i].AminoAcid) << "entry " << i + 1;
  }
  EXPECT_EQ(code[0].Codon, "AAA");
  EXPECT_EQ(code[0].AminoAcid, 'K');
  // With that order AUG is 0 * 16 + 3 * 4 + 2 = 14.
  EXPECT_EQ(code[14].Codon, "AUG");
  EXPECT_EQ(code[14].AminoAcid, 'M');
  EXPECT_EQ(code[48].Codon, "UAA");
  EXPECT_EQ(code[48].AminoAcid, '_');
  EXPECT_EQ(code[63].Codon, "UUU");
  EXPECT_EQ(code[63].AminoAcid, 'F');
}

TEST(GeneticCodeFromCells, TrimsCutsAndKeepsSpecialRowsToTheirGrids) {
  CodonGrids grids = testing::StandardCodonGrids();
  // Blanks and the tab go first, then the codon is cut to three characters and the amino acid to
  // one.
  grids[0][0] = {" \tAAAX ", "  Kappa "};
  grids[1][0] = {"  AUG", "     Q"};  // AUG outside the first grid is no start codon
  grids[2][0] = {"  UAA", "     R"};  // nor a stop codon outside the last grid
  grids[3][1] = {"  UAC", "      "};  // an empty amino acid cell
  const TGeneticCode code = GeneticCodeFromCells(grids);
  EXPECT_EQ(code[0].Codon, "AAA");
  EXPECT_EQ(code[0].AminoAcid, 'K');
  EXPECT_EQ(code[16].AminoAcid, 'Q');
  EXPECT_EQ(code[32].AminoAcid, 'R');
  EXPECT_EQ(code[49].AminoAcid, 'X');
}

TEST(ThreeLetterCell, FillsTheThirdColumn) {
  const CodonGrids grids = testing::StandardCodonGrids();
  EXPECT_EQ(ThreeLetterCell(0, grids[0][0]), "      Lys");
  EXPECT_EQ(ThreeLetterCell(0, grids[0][14]), "  Start (Met)");
  // The grid number decides whether start and stop wording applies; row 14 of grid 0 is AUG.
  EXPECT_EQ(ThreeLetterCell(3, grids[3][0]), "      Stop!");
  EXPECT_EQ(ThreeLetterCell(3, grids[3][2]), "      Stop!");
  EXPECT_EQ(ThreeLetterCell(3, grids[3][8]), "      Stop!");
  EXPECT_EQ(ThreeLetterCell(3, grids[3][10]), "      Trp");
}

}  // namespace
}  // namespace helixia
