// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QStatusBar>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

// The DNA of the tests' RNA: after Transcribe at 10 codes a line the RNA box reads
// >seq / CCAUGGCUUC / AGGACCGUUU / UAAGCAGGCU / GAUGCCAUUG / GAAAGC, and Translate from
// the start codon to the stop codon gives MASGPF (AUG GCU UCA GGA CCG UUU, then UAA).
const QString kDna = QStringLiteral(">seq\nCCATGGCTTCAGGACCGTTTTAAGCAGGCTGATGCCATTGGAAAGC");

// Each test starts with three linked boxes: the pasted DNA, the RNA transcribed from it and the
// polypeptide translated from that. A click or key in one box is then checked against the
// selections in the others and the position line. Places given to ClickAt and Marked count every
// character, header and line breaks included, so base n of the RNA is at 5 + (n - 1) + (n - 1) /
// 10 in whole numbers: base 11 is at 16.
class LinkedBoxes : public WindowTest {
 protected:
  LinkedBoxes() {
    // The line length and both settings come first because the commands below use them. The
    // settings are off at start, so one trigger turns each on.
    window.iCodesPerLine = 10;
    Trigger("mSettingsStart");
    Trigger("mSettingsStop");
    Paste("edDNA", kDna);
    Click("btTranscription");
    Click("btTranslationRNA");
    Settle();
  }

  // Clicks a box at a place in its text, as a user would.
  void ClickAt(const char* name, long position) {
    // Scintilla turns the text position into a point in the viewport. The click goes a little
    // right of and below that point, to fall inside the character and put the caret before it. The
    // position has to be on screen.
    SequenceEdit& box = Edit(name);
    const auto x = static_cast<int>(
        box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const auto y = static_cast<int>(
        box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(x + 1, y + 2));
    Settle();
  }

  bool Marked(long position, SequenceEdit::Mark mark) { return MarkedIn("edRNA", position, mark); }
};

// The start codon begins at base 3, so codon n begins at 3 + 3 * (n - 1). Position 6 is the second
// amino acid, bases 6-8; the third has bases 9-11, and the RNA line ends after base 10.
TEST_F(LinkedBoxes, ClickingAnAminoAcidSelectsItsCodonAndTheDnaBasesBehindIt) {
  ASSERT_EQ(Text("edProtein"), ">seq\nMASGPF");
  ClickAt("edProtein", 6);  // A
  EXPECT_EQ(Selected("edRNA"), "GCU");
  EXPECT_EQ(Selected("edDNA"), "GCT");
  EXPECT_EQ(Selected("edProtein"), "") << "the box clicked keeps its caret";
  EXPECT_EQ(Position(), "Amino acid 2 of 6: Ala, codon GCU at bases 6-8");
  ClickAt("edProtein", 7);  // S: its codon runs across a line break
  EXPECT_EQ(Selected("edRNA"), "UC\nA");
  EXPECT_EQ(Position(), "Amino acid 3 of 6: Ser, codon UCA at bases 9-11");
}

// Position 12 is base 8, in codon 2. Position 29 is base 23, the end of codon 7: a stop has a
// codon but no amino acid, so nothing is selected in the polypeptide. Base 1 comes before the
// start codon at base 3 and belongs to no codon at all.
TEST_F(LinkedBoxes, ABaseSelectsItsAminoAcidAndNothingOutsideTheTranslatedStretch) {
  ClickAt("edRNA", 12);  // the U of GCU
  EXPECT_EQ(Selected("edProtein"), "A");
  EXPECT_EQ(Selected("edDNA"), "T");
  EXPECT_EQ(Position(), "Base 8 of 46, codon 2 GCU: amino acid 2, Ala");
  ClickAt("edRNA", 29);  // the last base of the stop codon UAA
  EXPECT_EQ(Selected("edProtein"), "");
  EXPECT_EQ(Position(), "Base 23 of 46, codon 7 UAA: stop codon");
  ClickAt("edRNA", 5);  // the first base, before the start codon
  EXPECT_EQ(Selected("edProtein"), "");
  EXPECT_EQ(Position(), "Base 1 of 46");
}

// Position 13 is base 9, and one line down is ten bases further, so bases 9 to 18 are selected.
// They cover UCA, GGA and CCG but only the first base of UUU; a codon touched in part still
// selects its amino acid, here F.
TEST_F(LinkedBoxes, ASelectionAcrossLinesSelectsWhatWasMadeFromIt) {
  SequenceEdit& rna = Edit("edRNA");
  ClickAt("edRNA", 13);                                    // from the start of UCA ...
  QTest::keyClick(&rna, Qt::Key_Down, Qt::ShiftModifier);  // ... to the next line
  Settle();
  EXPECT_EQ(Selected("edProtein"), "SGPF");
  EXPECT_EQ(Selected("edDNA"), "TCAGGACCGT");
  EXPECT_EQ(Position(), "Base 9 of 46, codon 3 UCA: amino acid 3, Ser, 10 bases selected");
}

// Three-letter codes are not split across lines: at ten codes a line, three whole ones fit, which
// is nine letters.
TEST_F(LinkedBoxes, ThreeLetterCodesStayLinked) {
  Click("btCode3");
  Settle();
  ASSERT_EQ(Text("edProtein"), ">seq\nMetAlaSer\nGlyProPhe");
  ClickAt("edProtein", 9);  // the l of Ala
  EXPECT_EQ(Selected("edRNA"), "GCU");
  // All three letters of a code stand for one amino acid, so a click on the middle one gives the
  // same answer as with one-letter codes.
  EXPECT_EQ(Position(), "Amino acid 2 of 6: Ala, codon GCU at bases 6-8");
  ClickAt("edRNA", 21);  // a base of CCG
  EXPECT_EQ(Selected("edProtein"), "Pro");
}

// The header here is two characters and a line break, so position 5 is base 3. Bases 3-6 are GGCC
// in the DNA; in the RNA the typed line break falls after base 4. The new RNA was not translated,
// so the position line tells of no codon.
TEST_F(LinkedBoxes, DnaAndRnaAreLinkedBaseForBaseAfterReverseTranscribeToo) {
  Paste("edRNA", ">r\nAUGG\nCCUAA");
  Click("btRevTranscription");
  Settle();
  ASSERT_EQ(Text("edDNA"), ">r\nATGGCCTAA");
  SequenceEdit& dna = Edit("edDNA");
  ClickAt("edDNA", 5);
  for (int base = 0; base < 4; ++base) {
    QTest::keyClick(&dna, Qt::Key_Right, Qt::ShiftModifier);
  }
  Settle();
  EXPECT_EQ(Selected("edDNA"), "GGCC");
  EXPECT_EQ(Selected("edRNA"), "GG\nCC") << "the RNA box as the user typed it";
  EXPECT_EQ(Position(), "Base 3 of 9, 4 bases selected");
}

TEST_F(LinkedBoxes, AnEditEndsTheLinksOfItsBoxAndTheMarks) {
  ASSERT_TRUE(Marked(7, SequenceEdit::Mark::StartCodon));
  SequenceEdit& rna = Edit("edRNA");
  // Position 10 is base 6, the G of GCU. This click still follows the links and selects A in the
  // polypeptide and G in the DNA.
  ClickAt("edRNA", 10);
  QTest::keyClicks(&rna, "a");
  Settle();
  ClickAt("edRNA", 13);
  // Both selections are left from the click before the edit. The click at 13 changed neither,
  // which shows that the links are gone.
  EXPECT_EQ(Selected("edProtein"), "A") << "no longer follows";
  EXPECT_EQ(Selected("edDNA"), "G");
  EXPECT_FALSE(Marked(7, SequenceEdit::Mark::StartCodon));
  EXPECT_FALSE(Marked(11, SequenceEdit::Mark::Shade));
  EXPECT_EQ(Position(), "Base 9 of 47");
}

// The first click selects base 2, a C. The A typed there shifts the bases behind it by one, so
// position 10, base 6, is now a G. The old C stays selected in the RNA until Transcribe makes a
// new RNA and new links.
TEST_F(LinkedBoxes, TheNextCommandLinksTheBoxesAgain) {
  SequenceEdit& dna = Edit("edDNA");
  ClickAt("edDNA", 6);
  ASSERT_EQ(Selected("edRNA"), "C");
  QTest::keyClicks(&dna, "A");  // CACATGG...
  ClickAt("edDNA", 10);
  EXPECT_EQ(Selected("edRNA"), "C") << "the edited DNA leads no more";
  Click("btTranscription");
  ClickAt("edDNA", 10);
  EXPECT_EQ(Selected("edRNA"), "G");
}

// Codons 2, 4 and 6 are shaded and those between are not, so neighbours can be told apart. The
// last three positions are the edges: 6 lies before the start codon, 26 is the line break behind
// UUU, and 30 follows the stop codon.
TEST_F(LinkedBoxes, TranslateMarksTheStartAndStopCodonsAndShadesEveryOtherCodon) {
  using Mark = SequenceEdit::Mark;
  // AUG at 7-9, GCU at 10-12, UC / A at 13-14, 16, ..., UAA at 27-29.
  for (const long position : {7L, 8L, 9L}) {
    EXPECT_TRUE(Marked(position, Mark::StartCodon)) << position;
  }
  for (const long position : {10L, 11L, 12L}) {
    EXPECT_TRUE(Marked(position, Mark::Shade)) << position;
  }
  for (const long position : {13L, 14L, 16L}) {
    EXPECT_FALSE(Marked(position, Mark::Shade)) << position;
  }
  for (const long position : {27L, 28L, 29L}) {
    EXPECT_TRUE(Marked(position, Mark::StopCodon)) << position;
  }
  EXPECT_FALSE(Marked(6, Mark::Shade));
  EXPECT_FALSE(Marked(26, Mark::Shade));
  EXPECT_FALSE(Marked(30, Mark::Shade));
}

TEST_F(LinkedBoxes, TheMarksFollowThePalette) {
  SequenceEdit& box = Edit("edRNA");
  const auto colour = [&box](SequenceEdit::Mark mark) {
    // Scintilla gives a colour with red in the lowest byte and blue in the highest, the reverse of
    // the usual RGB order.
    const long bgr = box.SendScintilla(QsciScintillaBase::SCI_INDICGETFORE,
                                       static_cast<unsigned long>(SequenceEdit::IndicatorOf(mark)));
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
  };
  // The light values are kept before the palette changes, since the same indicators are read again
  // afterwards.
  const int lightStart = colour(SequenceEdit::Mark::StartCodon).lightness();
  const int lightMatch = colour(SequenceEdit::Mark::Match).lightness();
  QPalette dark = box.palette();
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  box.setPalette(dark);
  EXPECT_GT(colour(SequenceEdit::Mark::StartCodon).lightness(), lightStart)
      << "a lighter start codon on a dark base";
  EXPECT_GT(colour(SequenceEdit::Mark::Match).lightness(), lightMatch) << "and a lighter match";
  EXPECT_EQ(colour(SequenceEdit::Mark::Shade), QColor(0xee, 0xee, 0xee))
      << "shaded in the text colour";
  EXPECT_TRUE(Marked(7, SequenceEdit::Mark::StartCodon)) << "the marks stay";
}

// This RNA has no header, so its start codon is at position 0. It is far longer than the box can
// show, and scrolling has to add marks to the text coming into view and take them from the text
// that leaves it.
TEST_F(LinkedBoxes, OnlyTheTextOnScreenIsMarked) {
  std::string rna = "AUG";
  for (int line = 0; line < 400; ++line) {
    rna += std::string(72, 'C') + "\n";
  }
  Fill("edRNA", rna);
  Click("btTranslationRNA");
  Settle();
  SequenceEdit& box = Edit("edRNA");
  const long far = 20'000;
  EXPECT_TRUE(Marked(0, SequenceEdit::Mark::StartCodon));
  EXPECT_FALSE(Marked(far, SequenceEdit::Mark::Shade) ||
               Marked(far + 1, SequenceEdit::Mark::Shade));
  box.SendScintilla(
      QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
      box.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(far)));
  Settle();
  // Three positions on is the next codon, and shading alternates, so one of the two is shaded
  // whichever way the count of codons falls.
  EXPECT_TRUE(Marked(far, SequenceEdit::Mark::Shade) || Marked(far + 3, SequenceEdit::Mark::Shade))
      << "marked once scrolled into view";
  EXPECT_FALSE(Marked(0, SequenceEdit::Mark::StartCodon));
}

TEST_F(LinkedBoxes, ThePositionLineIsAnAccessibleLabelInTheStatusBarBelowEverything) {
  Click("btClearDNA");
  ClickAt("edDNA", 0);
  EXPECT_EQ(Position(), "No sequence in this box");
  Click("btTranscription");  // the DNA box as it was
  Paste("edDNA", kDna);
  ClickAt("edDNA", 7);
  QLabel& label = Find<QLabel>(window, "laPosition");
  EXPECT_EQ(label.text(), "Base 3 of 46");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  // The line is plain text, and its accessible name has to be the text shown, so a screen reader
  // gets the same words as the eye.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::StaticText);
  EXPECT_EQ(accessible->text(QAccessible::Name), label.text());
  ASSERT_NE(accessible->parent(), nullptr);
  EXPECT_EQ(accessible->parent()->role(), QAccessible::StatusBar);
  // The window is the design's client area, the menu and the status line.
  const QStatusBar& status = Find<QStatusBar>(window, "sbPosition");
  // QRect::bottom() is the last row inside the rectangle, so one is added to compare it with the
  // next widget's top and with the window's height.
  EXPECT_EQ(window.centralWidget()->geometry().bottom() + 1, status.geometry().top());
  EXPECT_EQ(status.geometry().bottom() + 1, window.height());
  EXPECT_GT(status.height(), label.fontMetrics().height() - 1);
}

using PositionLine = WindowTest;

// The DNA box, first in the focus order, has the focus at start.
TEST_F(PositionLine, TellsOfTheEmptyDnaBoxAtStart) {
  EXPECT_EQ(QApplication::focusWidget(), &Edit("edDNA"));
  EXPECT_EQ(Find<QLabel>(window, "laPosition").text().toStdString(), "No sequence in this box");
}

}  // namespace
}  // namespace helixia::testing
