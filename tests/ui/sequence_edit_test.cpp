// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QClipboard>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

using SequenceEdits = WindowTest;

// Fill puts text in as the program does, while the simulated keys act as the user, so the test can
// tell the two apart by what Ctrl+Z takes back.
TEST_F(SequenceEdits, TypingPastingAndUndoAreTheUsersButAProgramFillCannotBeUndone) {
  Fill("edDNA", ">s\nACGT");
  SequenceEdit& box = Edit("edDNA");
  box.setFocus();
  // The undo list must be empty here. If the fill were recorded as a step, this key would bring
  // back the text the box held before it.
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("edDNA"), ">s\nACGT") << "the program's fill is no step to undo";
  EXPECT_FALSE(SequenceBox(box).Modified());

  // Moves the caret behind ACGT, so that the typed and pasted letters land at the end of the
  // sequence.
  box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  QTest::keyClicks(&box, "gg");
  QGuiApplication::clipboard()->setText("TTA");
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text("edDNA"), ">s\nACGTggTTA");
  EXPECT_TRUE(SequenceBox(box).Modified());
  // The paste is an undo step of its own: one Ctrl+Z removes TTA and leaves the typed gg.
  QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("edDNA"), ">s\nACGTgg");
  // Tab takes the focus away, and that makes the window read the changed box: sDNA gets the
  // capitals ACGTGG while the box keeps its small letters.
  QTest::keyClick(&box, Qt::Key_Tab);
  EXPECT_EQ(Text("edDNA"), ">s\nACGTgg") << "Tab moves on, it types nothing";
  EXPECT_NE(QApplication::focusWidget(), &box);
  EXPECT_EQ(window.sDNA, "ACGTGG") << "leaving the changed box read it";
}

TEST_F(SequenceEdits, TheReadOnlyPolypeptideBoxTakesNoTypingButShowsResults) {
  // AUG gives M and GCC gives A, so the result box must still read MA after the keys XYZ.
  Paste("edRNA", "AUGGCC");
  Click("btTranslationRNA");
  SequenceEdit& box = Edit("edProtein");
  box.setFocus();
  QTest::keyClicks(&box, "XYZ");
  EXPECT_EQ(Text("edProtein"), "MA");
}

TEST_F(SequenceEdits, AProgramFillIsShownFromItsStartWhereverTheUserHadScrolled) {
  SequenceEdit& box = Edit("edDNA");
  box.setFocus();
  // The 400 letters stand on one line wider than the box, so typing them scrolls the view to the
  // right. The assertion below makes sure there is an offset for the fill to reset.
  QTest::keyClicks(&box, QString(400, 'A'));
  ASSERT_GT(box.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 0);
  Click("btRevCompl");
  EXPECT_EQ(Text("edDNA").substr(0, 72), std::string(72, 'T'));
  EXPECT_EQ(box.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 0);
  EXPECT_EQ(box.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE), 0);
}

// A selection shown from elsewhere in the box has its start in view, also when it runs on
// to the next line or lies far along a long line.
TEST_F(SequenceEdits, ASelectionShownHasItsStartInView) {
  // Each of the 400 short lines takes 11 bytes with its line break, so line n, counted from 0,
  // starts at 11 * n and the long last line at 4400.
  std::string text;
  for (int line = 0; line < 400; ++line) {
    text += std::string(10, 'A') + "\n";
  }
  text += std::string(5000, 'C');
  Fill("edDNA", text);
  SequenceEdit& box = Edit("edDNA");
  const auto lineOf = [&box](std::size_t position) {
    return box.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  };
  // Both ends must lie on visible lines, but across the line only the start counts, with room for
  // six letters to its right. The position goes in the second argument of the message, hence the
  // 0UL before it.
  const auto startInView = [&box, &lineOf](Span shown) {
    const long first = box.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long lines = box.SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    const long x = box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                     static_cast<long>(shown.begin));
    return lineOf(shown.begin) >= first && lineOf(shown.end) < first + lines && x >= 0 &&
           x + box.DrawnWidth("CCCCCC") <= box.viewport()->width();
  };
  box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  // Runs from 1107 to 1114: three letters, the line break at 1110 and three letters of the next
  // line.
  const Span acrossABreak{11 * 100 + 7, 11 * 101 + 3};  // line 101 col 8 to line 102 col 3
  box.ShowSelection(acrossABreak);
  EXPECT_TRUE(startInView(acrossABreak)) << "scrolled up";
  box.SendScintilla(QsciScintillaBase::SCI_DOCUMENTSTART);
  box.ShowSelection(acrossABreak);
  EXPECT_TRUE(startInView(acrossABreak)) << "scrolled down";
  // Six letters from 7400 on, as wide as the text startInView measures, so here that check covers
  // the whole selection.
  const Span farAlong{11 * 400 + 3000, 11 * 400 + 3006};
  box.ShowSelection(farAlong);
  EXPECT_TRUE(startInView(farAlong)) << "scrolled along the line, not flush at its edge";
}

TEST_F(SequenceEdits, BytesThatAreNoUtf8RoundTripUnchanged) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // C3 A9 is valid UTF-8 and the lone E9 and FF are not, so the box must keep both kinds side by
  // side.
  const std::string bytes("\xE9t\xE9 \x00 \xFF\xC3\xA9\r\nAC", 13);
  Fill("edRNA", bytes);
  EXPECT_EQ(Text("edRNA"), bytes);
  Fill("edRNA", "");
  EXPECT_EQ(Text("edRNA"), "");
}

TEST_F(SequenceEdits, EachBoxIsATextObjectWithItsNameAndText) {
  const std::vector<std::pair<const char*, const char*>> boxes = {
      {"edDNA", "DNA sequence"}, {"edRNA", "RNA sequence"}, {"edProtein", "Polypeptide sequence"}};
  // Whether or not a screen reader listens, a box is an editable text under its name.
  ASSERT_FALSE(QAccessible::isActive());
  QAccessibleInterface* idle = QAccessible::queryAccessibleInterface(&Edit("edDNA"));
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->role(), QAccessible::EditableText);
  EXPECT_EQ(idle->text(QAccessible::Name), "DNA sequence");
  // The flag holds for the whole process, so it is switched off again at the end, and the lookup
  // above had to come before this line.
  QAccessible::setActive(true);
  for (const auto& [name, accessibleName] : boxes) {
    // Each box gets a text holding its own name, so an interface that belonged to another box
    // would show.
    Fill(name, std::string(">h\n") + name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Edit(name));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text(QAccessible::Name), accessibleName);
    ASSERT_NE(box->textInterface(), nullptr) << name;
    const int length = box->textInterface()->characterCount();
    EXPECT_EQ(box->textInterface()->text(0, length).toStdString(), std::string(">h\n") + name);
  }
  QAccessible::setActive(false);
}

}  // namespace
}  // namespace helixia::testing
