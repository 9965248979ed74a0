// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>

#include "text/sequence_display.h"
#include "ui/widgets/sequence_box.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using SequenceAccessibility = WindowTest;

// Gives the text interface through which assistive technology sees the box. Qt's accessibility
// cache owns it, so callers must not delete it, and the reference is good only while the box
// lives.
QAccessibleTextInterface& TextOf(SequenceEdit& box) {
  return *QAccessible::queryAccessibleInterface(&box)->textInterface();
}

// In units, the header line runs from 0 to 6 with its break at 6, ACGT from 7 to 10 with its break
// at 11, and GG from 12 to 13. In bytes ACGT would start at 10, so an offset passed on unconverted
// would miss.
TEST_F(SequenceAccessibility, OffsetsCountUtf16UnitsAndLinesKeepTheirBreak) {
  // "é" takes two bytes and one unit, the DNA emoji four bytes and two units.
  Fill("edDNA", ">h\xC3\xA9 \xF0\x9F\xA7\xAC\nACGT\nGG");
  QAccessibleTextInterface& text = TextOf(Edit("edDNA"));
  const QString expected = QString::fromUtf8(">h\xC3\xA9 \xF0\x9F\xA7\xAC\nACGT\nGG");
  ASSERT_EQ(text.characterCount(), expected.size());
  EXPECT_EQ(text.text(0, text.characterCount()), expected);
  EXPECT_EQ(text.text(7, 11), "ACGT");
  int start = 0;
  int end = 0;
  // The end offset is one past the break: 7 to 12 covers four bases and the newline. The last line
  // has no break, so its text is just "GG".
  EXPECT_EQ(text.textAtOffset(8, QAccessible::LineBoundary, &start, &end), "ACGT\n");
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(7, 12));
  EXPECT_EQ(text.textAtOffset(12, QAccessible::LineBoundary, &start, &end), "GG");
  EXPECT_EQ(text.textBeforeOffset(8, QAccessible::LineBoundary, &start, &end),
            QString::fromUtf8(">h\xC3\xA9 \xF0\x9F\xA7\xAC\n"));
  EXPECT_EQ(text.textAfterOffset(8, QAccessible::LineBoundary, &start, &end), "GG");
  // Nothing follows the last line, so the result is empty instead of the last line again.
  EXPECT_EQ(text.textAfterOffset(12, QAccessible::LineBoundary, &start, &end), "");
  EXPECT_EQ(text.textAtOffset(2, QAccessible::CharBoundary, &start, &end),
            QString::fromUtf8("\xC3\xA9"));
  EXPECT_EQ(text.textAtOffset(4, QAccessible::CharBoundary, &start, &end),
            QString::fromUtf8("\xF0\x9F\xA7\xAC"))
      << "a surrogate pair is one character";
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 6));
  EXPECT_EQ(text.textBeforeOffset(7, QAccessible::CharBoundary, &start, &end), "\n");
  EXPECT_EQ(text.textAtOffset(9, QAccessible::WordBoundary, &start, &end), "ACGT");
  // The ">" is not part of the word, while the accented letter is.
  EXPECT_EQ(text.textAtOffset(1, QAccessible::WordBoundary, &start, &end),
            QString::fromUtf8("h\xC3\xA9"));
  EXPECT_EQ(text.textAtOffset(3, QAccessible::NoBoundary, &start, &end), expected);
}

TEST_F(SequenceAccessibility, CaretSelectionAndPointsFollowTheBox) {
  Fill("edDNA", ">h\xC3\xA9\nACGTACGT");
  SequenceEdit& box = Edit("edDNA");
  QAccessibleTextInterface& text = TextOf(box);
  // Unit 6 is the first G: three header characters, the break, A and C come before it. The
  // two-byte letter shifts it to byte 7 in the component.
  text.setCursorPosition(6);
  EXPECT_EQ(text.cursorPosition(), 6);
  EXPECT_EQ(box.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 7) << "é takes two bytes";
  EXPECT_EQ(text.selectionCount(), 0);
  text.setSelection(0, 4, 8);
  int start = 0;
  int end = 0;
  text.selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(4, 8));
  EXPECT_EQ(text.text(start, end), "ACGT");
  text.removeSelection(0);
  EXPECT_EQ(text.selectionCount(), 0);
  // The rectangle is in screen coordinates, as is the point handed back, so the centre of a
  // character must lead to that character's offset. A point outside the box gives -1.
  const QRect rect = text.characterRect(7);
  ASSERT_TRUE(rect.isValid());
  EXPECT_EQ(text.offsetAtPoint(rect.center()), 7);
  EXPECT_EQ(text.offsetAtPoint(box.mapToGlobal(QPoint(-50, -50))), -1);
}

TEST_F(SequenceAccessibility, EditsThroughAssistiveTechnologyAreTheUsersAndSeenAtOnce) {
  Fill("edDNA", ">h\nACGT");
  SequenceEdit& box = Edit("edDNA");
  auto* editable = QAccessible::queryAccessibleInterface(&box)->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  // Each offset refers to the text left by the step before: the insertion gives ACGTGG after the
  // header, deleting 3 to 4 leaves CGTGG, and replacing 3 to 5 turns CG into TT, which makes
  // TTTGG.
  editable->insertText(7, "GG");
  editable->deleteText(3, 4);
  editable->replaceText(3, 5, "TT");
  EXPECT_EQ(Text("edDNA"), ">h\nTTTGG");
  EXPECT_EQ(TextOf(box).characterCount(), 8) << "counted again after each change";
  // The edits must count as the user's, because editing done rereads only a box that was changed.
  EXPECT_TRUE(SequenceBox(box).Modified());

  SequenceEdit& polypeptide = Edit("edProtein");
  Fill("edProtein", "MA");
  QAccessible::queryAccessibleInterface(&polypeptide)->editableTextInterface()->insertText(0, "X");
  EXPECT_EQ(Text("edProtein"), "MA") << "the read-only box takes no edits";
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&polypeptide)->state().readOnly);
}

TEST_F(SequenceAccessibility, AProgramFillRaisesNoChangeNoticeThatWouldCarryItsText) {
  SequenceEdit& box = Edit("edRNA");
  int notices = 0;
  QObject::connect(&box, &QsciScintilla::textChanged, [&notices] { ++notices; });
  {
    SequenceBox filled(box);
    DisplaySequence(filled, ">new", std::string(300000, 'A'), 72, true);
  }
  EXPECT_EQ(notices, 0) << "the component's notices hand a copy of the text to the bridge";
  // With no notice sent, the character count must still be that of the new text. The text is plain
  // ASCII, so its size in bytes equals its count of units.
  EXPECT_EQ(TextOf(box).characterCount(), static_cast<int>(Text("edRNA").size()));
  box.setFocus();
  QTest::keyClicks(&box, "G");
  EXPECT_GT(notices, 0) << "the user's typing is told as it happens";
  EXPECT_EQ(TextOf(box).characterCount(), static_cast<int>(Text("edRNA").size()));
}

}  // namespace
}  // namespace helixia::testing
