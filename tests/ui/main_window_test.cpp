// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QFontMetricsF>
#include <QMenu>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

using MainWindow = WindowTest;

// The state right after construction, before any command. The flags and the check marks of the
// menu are kept separately, so both are compared: bLowercase is on and so is mSettingsLC, while
// the other three items are off like their flags.
TEST_F(MainWindow, StartsWithTheDesignedControlsFieldsAndSettings) {
  EXPECT_EQ(window.windowTitle(), "DNA properties, transcription and translation");
  EXPECT_EQ(Caption(), "Sample nucleic acids sequence");
  EXPECT_EQ(window.sOpenDir, (folder.Path() + "/samples").toStdString());
  EXPECT_EQ(window.sSaveDir, "");
  EXPECT_TRUE(window.bLowercase);
  // Joined by "or", so a single flag that is on makes the check fail.
  EXPECT_FALSE(window.bExtended || window.bUnknownOnly || window.bStartCodon || window.bStopCodon ||
               window.bCode3);
  EXPECT_EQ(window.iCodesPerLine, 72);
  EXPECT_EQ(window.iRandomMin, 100);
  EXPECT_EQ(window.iRandomMax, 500);
  EXPECT_EQ(window.iUncertain, 10);

  EXPECT_TRUE(Find<QAction>(window, "mSettingsLC").isChecked());
  for (const char* unchecked : {"mSettingsExtended", "mSettingsStart", "mSettingsStop"}) {
    EXPECT_FALSE(Find<QAction>(window, unchecked).isChecked()) << unchecked;
  }
  EXPECT_EQ(Find<QAction>(window, "mToolsGenCode").text(), "Display &genetic code table");
  EXPECT_EQ(Find<QAction>(window, "mFileExit").shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

  const QComboBox& frame = Find<QComboBox>(window, "cobRFrame");
  ASSERT_EQ(frame.count(), 3);
  // The three texts are joined, which checks the entries and their order in one comparison.
  EXPECT_EQ(frame.itemText(0) + frame.itemText(1) + frame.itemText(2), "123");
  EXPECT_EQ(frame.currentText(), "1");

  for (const char* box : {"edDNA", "edRNA", "edProtein", "edTranslation"}) {
    EXPECT_EQ(Text(box), "") << box;
  }
  EXPECT_TRUE(Edit("edProtein").isReadOnly());
  EXPECT_TRUE(Find<QPlainTextEdit>(window, "edTranslation").isReadOnly());
}

// The row for unknown bases is hidden at start and the GC row moves up to take its room.
TEST_F(MainWindow, AnalysisPanelHidesTheUnknownRowAndHoldsItsFixedCells) {
  for (const char* control :
       {"laUnknown", "edUnknown", "laUUnknown", "edUnknownP", "laUUnknownP"}) {
    EXPECT_TRUE(window.findChild<QWidget*>(control)->isHidden()) << control;
  }
  // The GC widgets sit just 5 pixels below the hidden row's place, so showing both rows without
  // moving one would make them overlap.
  EXPECT_EQ(Find<QLabel>(window, "laGC").y(), Find<QLabel>(window, "laUnknown").y() + 5);
  EXPECT_EQ(Find<QLineEdit>(window, "edGC").y(), Find<QLineEdit>(window, "edUnknown").y() + 5);
  EXPECT_EQ(Find<QLabel>(window, "laUGC").y(), Find<QLabel>(window, "laUUnknown").y() + 5);

  const QTableWidget& weight = Find<QTableWidget>(window, "sgMolWeight");
  // The column comes first in CellText, then the row. Column 0 and row 0 hold the headings.
  EXPECT_EQ(CellText(weight, 1, 0), "ssDNA");
  EXPECT_EQ(CellText(weight, 2, 0), "dsDNA");
  EXPECT_EQ(CellText(weight, 0, 1), "Minimum");
  EXPECT_EQ(CellText(weight, 0, 2), "Maximum");
  const QTableWidget& bases = Find<QTableWidget>(window, "sgBases");
  ASSERT_EQ(bases.columnCount(), 6);
  QStringList headings;
  // Column 0 holds the row headings, so the four bases and the unknown ones take columns 1 to 5.
  for (int column = 1; column <= 5; ++column) {
    headings << CellText(bases, column, 0);
  }
  EXPECT_EQ(headings, QStringList({"   A", "   C", "   G", "   T", "   ?"}));
  EXPECT_EQ(CellText(bases, 0, 1), "Base count");
  EXPECT_EQ(CellText(bases, 0, 2), "Percentage");
}

// The names a screen reader hears, told apart where the captions are alike.
TEST_F(MainWindow, EveryBoxGridAndValueFieldCarriesItsLabelAsAccessibleName) {
  const std::vector<std::pair<const char*, const char*>> names = {
      {"btLoadDNA", "Load DNA"},
      {"btRandomDNA", "Random DNA"},
      {"btClearDNA", "Clear DNA"},
      {"btSaveDNA", "Save DNA"},
      {"btLoadRNA", "Load RNA"},
      {"btRandomRNA", "Random RNA"},
      {"btClearRNA", "Clear RNA"},
      {"btSaveRNA", "Save RNA"},
      {"btSaveProtein", "Save polypeptide"},
      {"edDNA", "DNA sequence"},
      {"edRNA", "RNA sequence"},
      {"edProtein", "Polypeptide sequence"},
      {"edTranslation", "Sequence translation report:"},
      {"cobRFrame", "Reading frame"},
      {"edLength", "Sequence length"},
      {"sgMolWeight", "Molecular weight:"},
      {"sgBases", "Base composition:"},
      {"edPurines", "Purines"},
      {"edPyrimidines", "Pyrimidines"},
      {"edUnknown", "Unknown"},
      {"edGC", "GC content"}};
  for (const auto& [control, name] : names) {
    QWidget* widget = window.findChild<QWidget*>(control);
    // The name is asked of the accessibility interface, not of the widget's property, so a name
    // derived from a label or caption counts as well.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name)
        << control;
  }
  EXPECT_EQ(Find<QPushButton>(window, "btSaveProtein").text(), "Save") << "captions stay";
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&Find<QComboBox>(window, "cobRFrame"))
                ->text(QAccessible::Value),
            "1");
  // These fields have no label text to compare with, so it is enough that their names are not
  // empty.
  for (const char* control : {"edPurines2", "edPyrimidines2", "edUnknownP"}) {
    EXPECT_FALSE(window.findChild<QWidget*>(control)->accessibleName().isEmpty()) << control;
  }
}

// Fixed pitch is tested by drawing: a narrow i and a wide W must take the same width as a G. Then
// 72 codes, the default line length, have to fit into the viewport with 4 pixels to spare.
TEST_F(MainWindow, SequenceBoxesFit72FixedPitchCodesAndNeverWrap) {
  for (const char* name : {"edDNA", "edRNA", "edProtein"}) {
    SequenceEdit& box = Edit(name);
    const int advance = box.DrawnWidth("G");
    for (const char* probe : {"i", "W", "A", "_", "M"}) {
      EXPECT_EQ(box.DrawnWidth(probe), advance) << name << " " << probe;
    }
    EXPECT_EQ(box.wrapMode(), QsciScintilla::WrapNone) << name;
    const int line = box.DrawnWidth(QByteArray(72, 'G'));
    EXPECT_LE(line, box.viewport()->width() - 4) << name;
    // The lower bound keeps a very small font from passing: a full line must fill at least three
    // quarters of the width.
    EXPECT_GE(line, box.viewport()->width() * 3 / 4)
        << name << ": the font is no smaller than needed";
  }
}

// A buddy set on the label is what lets its caption name the list, so both the buddy and the
// relation that assistive tools see are checked.
TEST_F(MainWindow, ReadingFrameListIsLabelledByItsCaption) {
  auto& list = Find<QComboBox>(window, "cobRFrame");
  EXPECT_EQ(Find<QLabel>(window, "laRFrame").buddy(), &list);
  const auto labels = QAccessible::queryAccessibleInterface(&list)->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Reading frame");
}

TEST_F(MainWindow, AltLetterOpensItsMenuInsteadOfTypingIntoABox) {
  const std::vector<std::pair<Qt::Key, const char*>> menus = {
      {Qt::Key_F, "mFile"}, {Qt::Key_S, "mSettings"}, {Qt::Key_T, "mTools"}, {Qt::Key_H, "mHelp"}};
  for (const auto& [key, name] : menus) {
    // An open menu can take the activation from the window, so the window is made active again for
    // each letter.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Box("edDNA").setFocus();
    QTest::keyClick(&Box("edDNA"), key, Qt::AltModifier);
    auto& menu = *window.findChild<QMenu*>(name);
    // The menu may open only after further events, so up to a second is given. It is closed before
    // the next round, or it would catch the next key.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 1000)) << name;
    menu.close();
  }
  // Checked after the four rounds: none of the letters may have reached the box that had the
  // focus.
  EXPECT_EQ(Text("edDNA"), "");
}

// Each trigger flips one setting and does not touch the text already in the boxes: the lower-case
// acgt stays even after bLowercase was turned off and on.
TEST_F(MainWindow, SettingsTogglesFollowTheirCheckMarksAndChangeNoBox) {
  Paste("edDNA", "acgt");
  Trigger("mSettingsLC");
  EXPECT_FALSE(window.bLowercase);
  Trigger("mSettingsExtended");
  EXPECT_TRUE(window.bExtended);
  Trigger("mSettingsStop");
  EXPECT_TRUE(window.bStopCodon);
  // With the start codon setting on, the start codon fixes where reading begins, so the reading
  // frame list has no use. Its label has to go and come back together with it.
  Trigger("mSettingsStart");
  EXPECT_TRUE(window.bStartCodon);
  EXPECT_TRUE(Find<QLabel>(window, "laRFrame").isHidden());
  EXPECT_TRUE(Find<QComboBox>(window, "cobRFrame").isHidden());
  Trigger("mSettingsStart");
  EXPECT_FALSE(window.bStartCodon);
  EXPECT_FALSE(Find<QLabel>(window, "laRFrame").isHidden());
  EXPECT_FALSE(Find<QComboBox>(window, "cobRFrame").isHidden());
  Trigger("mSettingsLC");
  EXPECT_TRUE(window.bLowercase);
  EXPECT_EQ(Text("edDNA"), "acgt");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindow, ExitClosesTheWindowWithoutAQuestion) {
  Trigger("mFileExit");
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace helixia::testing
