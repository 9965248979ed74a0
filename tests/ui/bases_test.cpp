// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using BaseCodesWindow = WindowTest;

TEST_F(BaseCodesWindow, ShowsTheCodeTableCellByCell) {
  const std::array<std::array<const char*, 4>, 17> expected = {{
      {"Code", "Name", "Bases (DNA)", "Bases (RNA)"},
      {"  A", "adenine", "", ""},
      {"  C", "cytosine", "", ""},
      {"  G", "guanine", "", ""},
      {"  T", "thymine", "", "-----"},
      {"  U", "uracil", "-----", ""},
      {"  M", "amino", "A or C", "A or C"},
      {"  R", "purine", "A or G", "A or G"},
      {"  W", "weak", "A or T", "A or U"},
      {"  S", "strong", "C or G", "C or G"},
      {"  Y", "pyrimidine", "C or T", "C or U"},
      {"  K", "keto", "G or T", "G or U"},
      {"  V", "", "A or C or G", "A or C or G"},
      {"  H", "", "A or C or T", "A or C or U"},
      {"  D", "", "A or G or T", "A or G or U"},
      {"  B", "", "C or G or T", "C or G or U"},
      {"  N", "any", "A or G or C or T", "A or G or C or U"},
  }};
  EXPECT_EQ(bases.windowTitle(), "Nucleic acids code table");
  const auto* grid = bases.findChild<QTableWidget*>("sgTable");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->rowCount(), 17);
  ASSERT_EQ(grid->columnCount(), 4);
  for (int row = 0; row < 17; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(CellText(*grid, column, row), expected[row][column]) << row << ", " << column;
      const QTableWidgetItem* cell = grid->item(row, column);
      ASSERT_NE(cell, nullptr);
      EXPECT_FALSE(cell->flags() & Qt::ItemIsEditable) << row << ", " << column;
    }
  }
  EXPECT_EQ(grid->focusPolicy(), Qt::NoFocus);
  const auto* close = bases.findChild<QPushButton*>("btClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "Close");
  EXPECT_EQ(bases.minimumSize(), bases.maximumSize()) << "the window cannot be resized";
}

TEST_F(BaseCodesWindow, MenuShowsAndHidesItAndCloseOrEscapeOnlyHideIt) {
  EXPECT_FALSE(bases.isVisible());
  Trigger("mToolsBaseCodes");
  EXPECT_TRUE(bases.isVisible());
  EXPECT_FALSE(bases.isModal());
  Trigger("mToolsBaseCodes");
  EXPECT_FALSE(bases.isVisible());

  Trigger("mToolsBaseCodes");
  QTest::mouseClick(bases.findChild<QPushButton*>("btClose"), Qt::LeftButton);
  EXPECT_FALSE(bases.isVisible());
  Trigger("mToolsBaseCodes");
  EXPECT_TRUE(bases.isVisible());
  QTest::keyClick(&bases, Qt::Key_Escape);
  EXPECT_FALSE(bases.isVisible());
  Trigger("mToolsBaseCodes");
  EXPECT_TRUE(bases.isVisible()) << "the window lives on after Escape";
  bases.close();
  EXPECT_FALSE(bases.isVisible());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(BaseCodesWindow, BothReferenceWindowsStayOpenBesideAUsableMainWindow) {
  Trigger("mToolsBaseCodes");
  Trigger("mToolsGenCode");
  EXPECT_TRUE(bases.isVisible());
  EXPECT_TRUE(genCode.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QApplication::setActiveWindow(&window);
  Paste("edDNA", "ACGT");
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), "ACGU");
  Click("btAnalyze");
  EXPECT_EQ(Find<QLineEdit>(window, "edLength").text(), "4");
  Trigger("mToolsGenCode");
  EXPECT_TRUE(bases.isVisible()) << "each menu item toggles its own window";
  EXPECT_FALSE(genCode.isVisible());
}

}  // namespace
}  // namespace helixia::testing
