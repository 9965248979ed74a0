// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using Translation = WindowTest;

// Translates short RNA texts through the window and checks the polypeptide box, the report, the
// fields describing the last translation, and the saved files. The start and stop codon settings
// are off until a test triggers them, so by default reading runs from the chosen frame to the
// sequence end and a stop codon shows as an underscore. Three-letter display is a mode on top of
// this, set by its button and ended by the next translation.
TEST_F(Translation, TranslateShowsThePolypeptideUnderTheHeaderAndWritesTheReport) {
  Trigger("mSettingsStart");
  Trigger("mSettingsStop");
  Paste("edRNA", ">mRNA 7\nAUGGCC\nUAAGG");
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), ">mRNA 7\nMA");
  EXPECT_EQ(Text("edTranslation"),
            "Nucleic acid translated from start codon AUG at position 1 to stop codon UAA at "
            "position 7.\n\nTranslated RNA length = 6 nucleotides.\n"
            "Polypeptide length    = 2 amino acids.");
  EXPECT_EQ(window.iTranslStart, 1);
  EXPECT_EQ(window.iTranslEnd, 7);
  EXPECT_EQ(window.sStopCodon, "UAA");
}

TEST_F(Translation, ReadingFrameSelectorChoosesTheFrame) {
  Paste("edRNA", "GAUGGCCUAAGG");
  // Index 1 skips one base: AUG GCC UAA gives MA_, and GG is left over. The stop codon counts in
  // the 9 nucleotides but not in the 2 amino acids.
  Find<QComboBox>(window, "cobRFrame").setCurrentIndex(1);
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), "MA_");
  EXPECT_EQ(Text("edTranslation"),
            "Nucleic acid translated from sequence begin at position 2 (not considering start "
            "codon) to sequence end (not considering stop codons), ignoring the last 2 bases.\n\n"
            "Translated RNA length = 9 nucleotides.\nPolypeptide length    = 2 amino acids.");
  Find<QComboBox>(window, "cobRFrame").setCurrentIndex(0);
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), "DGLR");
  Trigger("mSettingsStart");  // from the first AUG: the frame is that of the AUG
  // Index 2 alone would read UGG CCU AAG, so MA_ shows that the AUG at position 2 overrides the
  // selector.
  Find<QComboBox>(window, "cobRFrame").setCurrentIndex(2);
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), "MA_");
  EXPECT_EQ(window.iTranslStart, 2);
}

TEST_F(Translation, NoStartCodonWarnsAndKeepsTheEarlierReport) {
  Paste("edRNA", "AUGGCC");
  Click("btTranslationRNA");
  const std::string report = Text("edTranslation");
  Trigger("mSettingsStart");
  Paste("edRNA", "CCCC");
  Click("btTranslationRNA");
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"RNA translation|No start codon found!|warning"});
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_EQ(Text("edTranslation"), report);
  // Positions count from 1, so 0 cannot be mistaken for a real start.
  EXPECT_EQ(window.iTranslStart, 0);
  EXPECT_EQ(window.sStopCodon, "END");
}

TEST_F(Translation, NothingTranslatedEndsSilently) {
  Trigger("mSettingsStop");
  // UAA ends the reading at its first codon, before any amino acid.
  Paste("edRNA", "UAAAUG");
  Click("btTranslationRNA");
  Paste("edRNA", "GC");
  // Index 2 starts at the third base, past the end of the two-base GC.
  Find<QComboBox>(window, "cobRFrame").setCurrentIndex(2);
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_EQ(Text("edTranslation"), "");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Translation, ThreeLetterCodeShowsWholeCodesAndLastsUntilTheNextTranslation) {
  Trigger("mSettingsExtended");
  // These are 34 amino acids: AUG, GCC, UAA, NNN and 30 GGG. Their three-letter codes make 102
  // letters, shown as 72 and 30.
  Paste("edRNA", ">p\nAUGGCCUAANNN" + QString(90, 'G'));
  Click("btTranslationRNA");
  EXPECT_EQ(Text("edProtein"), ">p\nMA_X" + std::string(30, 'G'));
  Click("btCode3");
  std::string threeLetter = "MetAla___Xxx";
  for (int i = 0; i < 30; ++i) {
    threeLetter += "Gly";
  }
  EXPECT_EQ(Text("edProtein"), ">p\n" + threeLetter.substr(0, 72) + "\n" + threeLetter.substr(72));
  Click("btCode3");
  EXPECT_EQ(window.sProtein, "MA_X" + std::string(30, 'G')) << "a second press changes nothing";
  EXPECT_TRUE(window.bCode3);

  Paste("edDNA", "ACGT");
  Click("btTranscription");
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_TRUE(window.bCode3) << "emptying the box keeps three-letter mode";
  Click("btTranslationRNA");
  EXPECT_FALSE(window.bCode3);
}

TEST_F(Translation, ThreeLetterCodeWithTinyWidthsAndAnEmptyBox) {
  Click("btCode3");
  EXPECT_TRUE(window.bCode3);
  EXPECT_EQ(Text("edProtein"), "");
  Paste("edRNA", "AUGGCC");
  Click("btTranslationRNA");
  // Two letters cannot hold one three-letter code, so the width must not round down to 0, which
  // would mean no line breaks.
  window.iCodesPerLine = 2;
  Click("btCode3");
  EXPECT_EQ(Text("edProtein"), "Met\nAla") << "one code a line, never all on one";
  const QString path = folder.FilePath("narrow.txt");
  dialogs.ChooseSaveFile(path);
  Click("btSaveProtein");
  EXPECT_EQ(ReadFile(path), "Met\r\nAla\r\n");
  window.iCodesPerLine = 0;
  // A new translation leaves three-letter mode; without it the next press would change nothing and
  // the new width would go untested.
  Click("btTranslationRNA");
  Click("btCode3");
  EXPECT_EQ(Text("edProtein"), "MetAla") << "0 still means one line";
}

TEST_F(Translation, SavedPolypeptideHoldsWhatTheBoxShows) {
  Paste("edRNA",
        QString::fromStdString(">" + std::string(100, 'r') + "\n") + "AUGGCC" + QString(66, 'U'));
  Click("btTranslationRNA");
  const QString one = folder.FilePath("one.fasta");
  dialogs.ChooseSaveFile(one);
  Click("btSaveProtein");
  // The 101-character header is cut to 90: the >, 86 letters and three dots.
  const std::string shortHeader = ">" + std::string(86, 'r') + "...";
  EXPECT_EQ(ReadFile(one), shortHeader + "\r\nMA" + std::string(22, 'F') + "\r\n");
  Click("btCode3");
  // A width of 50 rounds down to 48, 16 whole codes, so the 72 letters are saved as 48 and 24.
  window.iCodesPerLine = 50;
  Click("btCode3");  // already three-letter: nothing changes
  const QString three = folder.FilePath("three.txt");
  dialogs.ChooseSaveFile(three);
  Click("btSaveProtein");
  std::string expected = "MetAla";
  for (int i = 0; i < 22; ++i) {
    expected += "Phe";
  }
  EXPECT_EQ(ReadFile(three), expected.substr(0, 48) + "\r\n" + expected.substr(48) + "\r\n");
  EXPECT_EQ(window.sProtein, expected) << "read back from the box";
}

TEST_F(Translation, SavingAnEmptyPolypeptideWritesNothing) {
  const QString path = folder.FilePath("none.txt");
  dialogs.ChooseSaveFile(path);
  Click("btSaveProtein");
  EXPECT_EQ(ReadFile(path), "<missing>");
  // No file is chosen this time, and neither save may show a message.
  dialogs.ChooseSaveFile(std::nullopt);
  Click("btSaveProtein");
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace helixia::testing
