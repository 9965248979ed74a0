// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>

#include "ui/widgets/find_bar.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

// Ten codes a line: GAATTC at base 1 and across the second line break at base 19, TTGACA
// at base 11 and its reverse complement TGTCAA at base 25.
const std::string kDna = ">seq\nGAATTCAAAC\nTTGACAGGGA\nATTCTGTCAA";

// Looks up the bar's widgets by object name and drives them by keyboard. Two labels carry the
// results: laMatches in the bar gives the count or the problem, while Position() gives the place
// of the selected match.
class Finding : public WindowTest {
 protected:
  FindBar& Bar() { return WindowTest::Find<FindBar>(window, "findBar"); }
  QLineEdit& MotifField() { return WindowTest::Find<QLineEdit>(window, "edMotif"); }
  QCheckBox& BothStrands() { return WindowTest::Find<QCheckBox>(window, "chBothStrands"); }
  std::string Line() { return WindowTest::Find<QLabel>(window, "laMatches").text().toStdString(); }
  // The colour the line is drawn in (in a tool bar that is not the window text colour).
  QColor LineColour() {
    // The colour is read through the label's own foreground role, so it is the one in force even
    // when the role differs from the usual one.
    const auto& line = WindowTest::Find<QLabel>(window, "laMatches");
    return line.palette().color(line.foregroundRole());
  }
  std::string Target() {
    const QLabel* label = MotifField().parentWidget()->findChild<QLabel*>(QString());
    return label != nullptr ? label->text().toStdString() : "<none>";
  }

  // Ctrl+F, the motif typed, then Return: the search does not wait for a pause.
  void Search(const char* box, const QString& motif, bool bothStrands = false) {
    // The key goes to the box itself, which makes that box the one searched. The strand choice is
    // set and the old motif cleared before typing, so that Return searches for this motif with
    // this setting.
    QTest::keyClick(&Box(box), Qt::Key_F, Qt::ControlModifier);
    BothStrands().setChecked(bothStrands);
    MotifField().clear();
    QTest::keyClicks(&MotifField(), motif);
    QTest::keyClick(&MotifField(), Qt::Key_Return);
    Settle();
  }
};

// The bar has a single target, the box last focused. It moves with the focus while the bar is open
// and is kept when the bar closes. Both strands make sense for bases alone, so that choice is
// disabled for the polypeptide.
TEST_F(Finding, CtrlFOpensTheBarOnTheBoxLastFocusedAndEscapeClosesIt) {
  Fill("edRNA", ">seq\nGAAUUC");
  // isHidden() tells whether the bar itself was hidden, whatever the state of its parent window.
  EXPECT_TRUE(Bar().isHidden());
  Box("edRNA").setFocus();
  QTest::keyClick(&Box("edRNA"), Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(Bar().isHidden());
  EXPECT_TRUE(MotifField().hasFocus());
  EXPECT_EQ(Target(), "Find in RNA:");
  EXPECT_TRUE(BothStrands().isEnabled());
  EXPECT_EQ(Line(), "Type a motif to find");
  Box("edProtein").setFocus();
  Settle();
  EXPECT_EQ(Target(), "Find in polypeptide:") << "the bar follows the box the user goes to";
  EXPECT_FALSE(BothStrands().isEnabled());
  // Escape is sent to the motif field, so the focus is brought back there from the polypeptide box
  // first.
  MotifField().setFocus();
  QTest::keyClick(&MotifField(), Qt::Key_Escape);
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_TRUE(Box("edProtein").hasFocus()) << "the focus goes back to the box searched";
  QTest::keyClick(&Box("edProtein"), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Target(), "Find in polypeptide:");
  EXPECT_EQ(Find<QAction>(window, "mToolsFind").shortcut(), QKeySequence("Ctrl+F"));
}

// Places are counted in bases, leaving out the header and line breaks. The second site has GA at
// bases 19-20 and ATTC at 21-24, so its selection holds seven characters for six bases. With two
// matches, each step in either direction lands on the other one, which makes wrapping visible at
// once.
TEST_F(Finding, EveryMatchIsCountedAndNextAndPreviousWrapAround) {
  Fill("edDNA", kDna);
  // The motif is typed in lower case and the box holds upper case, so this also shows that case is
  // ignored.
  Search("edDNA", "gaattc");
  EXPECT_EQ(Line(), "2 matches");
  EXPECT_EQ(Selected("edDNA"), "GAATTC");
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6");
  QTest::keyClick(&MotifField(), Qt::Key_Return);
  EXPECT_EQ(Selected("edDNA"), "GA\nATTC") << "a match across a line break is selected whole";
  EXPECT_EQ(Position(), "Match 2 of 2 at bases 19-24");
  QTest::keyClick(&MotifField(), Qt::Key_F3);
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6") << "past the last, back to the first";
  QTest::keyClick(&MotifField(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Position(), "Match 2 of 2 at bases 19-24") << "before the first, on to the last";
  QTest::keyClick(&MotifField(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6");
  Click("btNext");
  EXPECT_EQ(Position(), "Match 2 of 2 at bases 19-24");
  QTest::keyClick(&MotifField(), Qt::Key_Escape);
  QTest::keyClick(&Box("edDNA"), Qt::Key_F3);
  EXPECT_FALSE(Bar().isHidden()) << "F3 opens the bar again with its motif";
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6");
  EXPECT_TRUE(dialogs.shown.empty());
}

// TTGACA read backwards is ACAGTT, whose complement is TGTCAA, found at bases 25-30. GAATTC is its
// own reverse complement, so both strands match at the same place. Such a place counts once: two
// matches in all, not four.
TEST_F(Finding, BothStrandsFindsTheReverseComplementAndAPalindromeOnce) {
  Fill("edDNA", kDna);
  Search("edDNA", "TTGACA", true);
  EXPECT_EQ(Line(), "2 matches");
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 11-16, forward strand");
  QTest::keyClick(&MotifField(), Qt::Key_Return);
  EXPECT_EQ(Selected("edDNA"), "TGTCAA");
  EXPECT_EQ(Position(), "Match 2 of 2 at bases 25-30, reverse strand");
  Search("edDNA", "GAATTC", true);
  EXPECT_EQ(Line(), "2 matches");
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6, both strands");

  // Searched again, the match selected stays the first one.
  Search("edDNA", "TTGACA");
  ASSERT_EQ(Position(), "Match 1 of 1 at bases 11-16");
  // The click starts no search by Return, so the new count is waited for. The match at bases 11-16
  // has to stay selected: a changed setting counts again but does not step on to the next match.
  BothStrands().click();
  EXPECT_TRUE(QTest::qWaitFor([this] { return Line() == "2 matches"; }));
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 11-16, forward strand");
}

// The DNA motif's T is matched against the RNA's U. The start codon AUG is at bases 3-5, so the
// match at bases 9-14 is exactly codons 3 and 4, UCA and GGA, which gives S and G.
TEST_F(Finding, ADnaMotifFindsItsBasesInTheRnaBoxAndTheLinkedAminoAcidsFollow) {
  // Ten codes a line puts a break between bases 10 and 11 of the RNA, inside the match. The DNA
  // was pasted on one line, so the same bases are selected there without a break.
  window.iCodesPerLine = 10;
  Trigger("mSettingsStart");
  Trigger("mSettingsStop");
  Paste("edDNA", ">seq\nCCATGGCTTCAGGACCGTTTTAAGCAGG");
  Click("btTranscription");
  Click("btTranslationRNA");
  Box("edRNA").setFocus();
  Search("edRNA", "tcagga");
  EXPECT_EQ(Line(), "1 match");
  EXPECT_EQ(Selected("edRNA"), "UC\nAGGA");
  EXPECT_EQ(Selected("edDNA"), "TCAGGA");
  EXPECT_EQ(Selected("edProtein"), "SG") << "the amino acids of the match's codons";
  EXPECT_EQ(Position(), "Match 1 of 1 at bases 9-14");
}

// Places count amino acids, whichever code the box is written in. In MASGPFXSG_ the pair SG is at
// 3-4 and 8-9, and the stop is number 10.
TEST_F(Finding, AminoAcidMotifsInOneOrThreeLetters) {
  Fill("edProtein", ">seq\nMASGPFXSG_");
  Box("edProtein").setFocus();
  Search("edProtein", "sg");
  EXPECT_EQ(Line(), "2 matches");
  EXPECT_EQ(Position(), "Match 1 of 2 at amino acids 3-4");
  Search("edProtein", "X");
  // Ten codes less the stop make nine; the X in the box itself is among them.
  EXPECT_EQ(Line(), "9 matches") << "X is any amino acid, not the stop";
  Search("edProtein", "_");
  EXPECT_EQ(Position(), "Match 1 of 1 at amino acid 10");

  // From here the box is written with three letters to an amino acid. SerGly is letters 7 to 12 of
  // the sequence but is told as amino acids 3-4.
  window.bCode3 = true;
  Fill("edProtein", ">seq\nMetAlaSerGlyProPhe");
  Search("edProtein", "SerGly");
  EXPECT_EQ(Selected("edProtein"), "SerGly");
  EXPECT_EQ(Position(), "Match 1 of 1 at amino acids 3-4");
  Search("edProtein", "GP");
  EXPECT_EQ(Selected("edProtein"), "GlyPro") << "one-letter codes cover whole three-letter ones";
}

// A motif is checked before the search, and the first character that is no code for the kind of
// box searched is named in the bar. A correct motif that is not there gives "No match" instead, so
// the two cases stay apart.
TEST_F(Finding, AMotifThatIsNoCodeIsToldInTheBarAndNothingIsSearched) {
  Fill("edDNA", kDna);
  Search("edDNA", "GAXTC");
  EXPECT_EQ(Line(), "\"X\" is not a base code");
  const QColor problem = LineColour();
  EXPECT_GT(problem.red(), 2 * problem.green()) << "told in red";
  // The bar's palette is changed while the problem is still shown, so the colour has to be worked
  // out again without a new search.
  QPalette dark = Bar().palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  Bar().setPalette(dark);
  const QColor onDark = LineColour();
  EXPECT_GT(onDark.lightness(), problem.lightness()) << "a lighter red on a dark bar";
  // Hue 0 is pure red in Qt's colour model, so only the lightness may change with the background.
  EXPECT_EQ(onDark.hue(), 0) << "still red";
  EXPECT_EQ(Selected("edDNA"), "");
  EXPECT_TRUE(dialogs.shown.empty()) << "no dialog";
  // The text is set directly because a typed Tab would move the focus instead of entering the
  // field.
  MotifField().setText("GA\tTC");
  QTest::keyClick(&MotifField(), Qt::Key_Return);
  EXPECT_EQ(Line(), "\"U+0009\" is not a base code") << "a control character is named";
  Search("edDNA", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
  EXPECT_EQ(Line(), "No match");
  // One character more than the limit of 1000.
  Search("edDNA", QString(1001, 'A'));
  EXPECT_EQ(Line(), "A motif has at most 1000 characters");
  Search("edDNA", "  gaattc  ");
  EXPECT_EQ(Line(), "2 matches") << "spaces around a pasted motif are left out";
  Fill("edProtein", ">p\nMAS");
  Box("edProtein").setFocus();
  // M is an amino acid code, so the message has to name the second character.
  Search("edProtein", "MJ");
  EXPECT_EQ(Line(), "\"J\" is not an amino acid code");
}

// No Return is pressed here, so both counts come from searches that start by themselves. qWaitFor
// keeps the event loop running until the line changes, which a plain check right after the typing
// would not do.
TEST_F(Finding, TypingSearchesAfterAPauseAndAnEditCountsAgain) {
  Fill("edDNA", kDna);
  QTest::keyClick(&Box("edDNA"), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&MotifField(), "gaattc");
  EXPECT_TRUE(QTest::qWaitFor([this] { return Line() == "2 matches"; }));
  EXPECT_EQ(Position(), "Match 1 of 2 at bases 1-6");
  // The bar stays open with its motif while the text is replaced; three GAATTC in a row have to be
  // counted without another key.
  Paste("edDNA", ">seq\nGAATTCGAATTCGAATTC");
  EXPECT_TRUE(QTest::qWaitFor([this] { return Line() == "3 matches"; }));
}

TEST_F(Finding, MatchesOnScreenAreMarkedAndTheMarksGoWithTheBar) {
  std::string dna = ">seq\n";
  for (int line = 0; line < 2000; ++line) {
    dna += "GAATTCAAAA\n";
  }
  Fill("edDNA", dna);
  Search("edDNA", "gaattc");
  EXPECT_EQ(Line(), "2000 matches");
  const long second = 5 + 11;  // the second line's match
  const long far = 5 + 11 * 1500;
  EXPECT_TRUE(MarkedIn("edDNA", second, SequenceEdit::Mark::Match));
  EXPECT_FALSE(MarkedIn("edDNA", 5, SequenceEdit::Mark::Match)) << "the selected one stands out";
  // The match covers positions 16 to 21, so 23 is one of the A's behind it on the same line.
  EXPECT_FALSE(MarkedIn("edDNA", second + 7, SequenceEdit::Mark::Match));
  EXPECT_FALSE(MarkedIn("edDNA", far, SequenceEdit::Mark::Match)) << "nothing off screen";
  // A step back from the first match wraps to the last and scrolls there. Its base number is 1999
  // * 10 + 1 = 19991, since line breaks are not counted.
  QTest::keyClick(&MotifField(), Qt::Key_F3, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(Position(), "Match 2000 of 2000 at bases 19991-19996");
  // The match before the last; 11 positions on is the last one, which is selected and so unmarked.
  const long beforeLast = 5 + 11 * 1998;
  EXPECT_TRUE(MarkedIn("edDNA", beforeLast, SequenceEdit::Mark::Match)) << "marked once shown";
  EXPECT_FALSE(MarkedIn("edDNA", beforeLast + 11, SequenceEdit::Mark::Match));
  QTest::keyClick(&MotifField(), Qt::Key_Escape);
  EXPECT_FALSE(MarkedIn("edDNA", beforeLast, SequenceEdit::Mark::Match));
}

TEST_F(Finding, AVeryLargeBoxIsSearchedOnReturnOnly) {
  std::string dna = ">big\n";
  // The division gives 138888, and one line more makes 138889 * 72 = 10000008 bases, just past ten
  // million. The GAATTC added behind them starts at base 10000009.
  const std::size_t lines = 10'000'000 / 72 + 1;
  for (std::size_t line = 0; line < lines; ++line) {
    dna += std::string(72, 'A') + "\n";
  }
  Fill("edDNA", dna + "GAATTC");
  QTest::keyClick(&Box("edDNA"), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&MotifField(), "gaattc");
  // Checked right after the typing, with no wait: the bar has to say at once that it will not
  // search by itself.
  EXPECT_EQ(Line(), "Press Return to search");
  QTest::keyClick(&MotifField(), Qt::Key_Return);
  EXPECT_EQ(Line(), "1 match");
  const std::size_t before = lines * 72;
  EXPECT_EQ(Position(), "Match 1 of 1 at bases " + std::to_string(before + 1) + "-" +
                            std::to_string(before + 6));

  // The motif changes here, so the old match no longer belongs to it and the position line goes
  // back to telling of the caret.
  QTest::keyClicks(&MotifField(), "a");
  EXPECT_EQ(Line(), "Press Return to search");
  // rfind with start 0 can match at the beginning only, so this tests for a prefix; the number
  // behind it is left open.
  EXPECT_EQ(Position().rfind("Base ", 0), 0U) << "the match of the motif before is not told of";

  // A long motif costs more in every place: a tenth of that box waits as well.
  Fill("edDNA", dna.substr(0, dna.size() / 10));
  MotifField().clear();
  QTest::keyClicks(&MotifField(), QString(1000, 'A'));
  EXPECT_EQ(Line(), "Press Return to search");
}

// The reader's message stays as it was; then the character is selected and told of.
TEST_F(Finding, ARejectedTextShowsItsFirstInvalidCharacter) {
  Fill("edDNA", ">seq\nACGTAC\nACJTT");
  Click("btTranscription");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  EXPECT_EQ(Selected("edDNA"), "J");
  Settle();
  EXPECT_EQ(Position(), "First invalid character at line 3, column 3");

  // The file ends its lines with CRLF, and U is a base of RNA but not of DNA. It is the fourth
  // character of the second line.
  const QString path = WriteFile("bad.fasta", ">bad\r\nACGU\r\n");
  dialogs.ChooseOpenFile(path);
  Click("btLoadDNA");
  EXPECT_EQ(Selected("edDNA"), "U");
  Settle();
  EXPECT_EQ(Position(), "First invalid character at line 2, column 4");

  // The box shows a long line broken; the place told is the file's own.
  dialogs.ChooseOpenFile(WriteFile("long.fasta", ">long\n" + QByteArray(5000, 'A') + "7AC\n"));
  // The 7 follows 5000 A's on the file's second line, hence column 5001, whatever line of the box
  // it is shown on.
  Click("btLoadDNA");
  EXPECT_EQ(Selected("edDNA"), "7");
  Settle();
  EXPECT_EQ(Position(), "First invalid character at line 2, column 5001");
}

}  // namespace
}  // namespace helixia::testing
