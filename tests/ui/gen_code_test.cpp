// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>

#include "standard_code.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using GeneticCodeWindow = WindowTest;

// Compares the window with the standard code twice: first the text of the cells, then the
// GeneticCode array that the window holds. CellText takes the column before the row, and the
// leading spaces in the cells are part of what is compared.
TEST_F(GeneticCodeWindow, CellsAsLaidOutGiveTheStandardTableAndTheThirdColumn) {
  EXPECT_EQ(genCode.windowTitle(), "Standard genetic code");
  const std::array<const char*, 4> names = {"sgTable1", "sgTable2", "sgTable3", "sgTable4"};
  const TGeneticCode expected = StandardGeneticCode();
  for (std::size_t g = 0; g < names.size(); ++g) {
    const auto* grid = genCode.findChild<QTableWidget*>(names[g]);
    // A fatal check, since the grid is used through this pointer below.
    ASSERT_NE(grid, nullptr);
    // One heading row and 16 codons; four such grids hold the whole code.
    ASSERT_EQ(grid->rowCount(), 17);
    EXPECT_EQ(CellText(*grid, 0, 0), " Codon");
    EXPECT_EQ(CellText(*grid, 1, 0), "Amino acid");
    EXPECT_EQ(CellText(*grid, 2, 0), "Amino acid (aa3)");
    for (int row = 1; row <= 16; ++row) {
      // Row 0 is the heading, so codons start at row 1. Row 1 of the second grid is entry 16 and
      // row 16 of the fourth is entry 63.
      const TCodonEntry& entry = expected[16 * g + static_cast<std::size_t>(row - 1)];
      EXPECT_EQ(CellText(*grid, 0, row).toStdString(), "  " + entry.Codon);
      std::string third = "      " + std::string(ThreeLetterCode(entry.AminoAcid));
      // AUG is tested before the general case because its cells say "Start" besides the amino
      // acid. The stop codons have '_' in place of an amino acid and show the same word in both
      // columns.
      if (entry.Codon == "AUG") {
        EXPECT_EQ(CellText(*grid, 1, row), " Start (M)");
        third = "  Start (Met)";
      } else if (entry.AminoAcid == '_') {
        EXPECT_EQ(CellText(*grid, 1, row), "   Stop!");
        third = "      Stop!";
      } else {
        EXPECT_EQ(CellText(*grid, 1, row).toStdString(), "     " + std::string(1, entry.AminoAcid));
      }
      EXPECT_EQ(CellText(*grid, 2, row).toStdString(), third) << entry.Codon;
    }
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(genCode.GeneticCode[i].Codon, expected[i].Codon);
    EXPECT_EQ(genCode.GeneticCode[i].AminoAcid, expected[i].AminoAcid) << expected[i].Codon;
  }
}

// Every codon of the table is joined into one RNA in table order, so the polypeptide has to repeat
// the amino acid column letter for letter. The stop setting is off at start, so the translation
// runs on past stop codons and writes them as '_'.
TEST_F(GeneticCodeWindow, TranslationUsesTheTableBeforeTheWindowWasEverShown) {
  ASSERT_FALSE(genCode.isVisible());
  std::string rna;
  std::string polypeptide;
  for (const TCodonEntry& entry : StandardGeneticCode()) {
    rna += entry.Codon;
    polypeptide += entry.AminoAcid;
  }
  Paste("edRNA", QString::fromStdString(rna));
  // Zero means no line breaks, so the result can be compared as one unbroken string.
  window.iCodesPerLine = 0;
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), polypeptide);
}

// The menu item toggles by whether the window is visible at that moment. After btClose has hidden
// it, a single trigger shows it again; a toggle that merely counted triggers would be out of step.
TEST_F(GeneticCodeWindow, MenuShowsAndHidesItAndCloseOnlyHidesIt) {
  Trigger("mToolsGenCode");
  EXPECT_TRUE(genCode.isVisible());
  EXPECT_FALSE(genCode.isModal());
  Trigger("mToolsGenCode");
  EXPECT_FALSE(genCode.isVisible());
  Trigger("mToolsGenCode");
  QTest::mouseClick(genCode.findChild<QPushButton*>("btClose"), Qt::LeftButton);
  EXPECT_FALSE(genCode.isVisible());
  EXPECT_TRUE(window.isVisible());
  Trigger("mToolsGenCode");
  EXPECT_TRUE(genCode.isVisible());
  Paste("edDNA", "ACGT");  // the main window stays usable beside it
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), "ACGU");
}

// The window is made active before the key is sent, as it would be when a user presses Escape.
// Hiding must leave both the main window and the object itself in place, so that the menu can show
// it again.
TEST_F(GeneticCodeWindow, IsAnnouncedAsADialogAndEscapeHidesIt) {
  Trigger("mToolsGenCode");
  QApplication::setActiveWindow(&genCode);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&genCode));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&genCode)->role(), QAccessible::Dialog);
  QTest::keyClick(&genCode, Qt::Key_Escape);
  EXPECT_FALSE(genCode.isVisible());
  EXPECT_TRUE(window.isVisible());
  Trigger("mToolsGenCode");
  EXPECT_TRUE(genCode.isVisible()) << "hidden, never destroyed";
}

}  // namespace
}  // namespace helixia::testing
