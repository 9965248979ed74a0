// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using Transcription = WindowTest;

// Drives the transcription, reverse complement and reverse transcription buttons as a user would,
// then checks the boxes, the dialogs and the stored RNA. A dialog message is compared as one
// string, its title, text and kind joined by bars. Moving the focus out of a box runs its editing
// done, so the order of the Paste and Click calls matters.
constexpr const char* kInvalidDNA = "Data error|Invalid DNA sequence!|error";

TEST_F(Transcription, TranscribeCarriesTheHeaderAndEmptiesTheStaleBoxes) {
  Paste("edProtein", "MA");
  Paste("edTranslation", "report");
  Paste("edDNA", ">gene 1  \natgc\nTTAA");
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), ">gene 1\nAUGCUUAA");
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_EQ(Text("edTranslation"), "");
  EXPECT_EQ(Text("edDNA"), ">gene 1  \natgc\nTTAA") << "the source box is not redisplayed";
  EXPECT_EQ(Caption(), "DNA: gene 1") << "set by the editing done before the click";
  EXPECT_EQ(window.sRNA, "AUGCUUAA");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Transcription, InvalidOrEmptyDnaStillEmptiesTheStaleBoxes) {
  for (const char* dna : {"", ">only header", "ACG1", "ACGTN"}) {
    Paste("edRNA", "ACGU");
    Paste("edProtein", "MA");
    Paste("edTranslation", "report");
    Paste("edDNA", dna);
    dialogs.shown.clear();
    Box("edTranslation").setFocus();  // the editing done of the DNA box comes first
    // The focus change may already have reported the invalid DNA; dropping that leaves the click's
    // own messages to be counted.
    dialogs.shown.clear();
    Click("btTranscription");
    // ACG1 and ACGTN share this prefix; the empty text and the lone header hold no bases and must
    // raise no message.
    const bool invalid = std::string(dna).starts_with("ACG");
    EXPECT_EQ(dialogs.Messages(),
              invalid ? std::vector<std::string>{kInvalidDNA} : std::vector<std::string>{})
        << dna;
    EXPECT_EQ(Text("edRNA") + Text("edProtein") + Text("edTranslation"), "") << dna;
    EXPECT_EQ(Text("edDNA"), dna);
  }
}

TEST_F(Transcription, LowercaseIsRefusedWhenNotAllowed) {
  // The first test transcribes lowercase without touching this setting, so one trigger turns it
  // off.
  Trigger("mSettingsLC");
  Paste("edDNA", "atgc");
  Box("edTranslation").setFocus();
  dialogs.shown.clear();
  Click("btTranscription");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kInvalidDNA});
  EXPECT_EQ(Text("edRNA"), "");
}

TEST_F(Transcription, ReverseComplementTwiceGivesTheSequenceBackInDisplayFormat) {
  const std::string dna = std::string(50, 'g') + std::string(50, 'A');
  Paste("edDNA", QString::fromStdString(">rc test \n" + dna));
  Click("btRevCompl");
  // Reversed and complemented, 50 g and 50 A become 50 T and 50 C, broken after 72 letters: 50 +
  // 22, then 28.
  EXPECT_EQ(Text("edDNA"), ">rc test\n" + std::string(50, 'T') + std::string(22, 'C') + "\n" +
                               std::string(28, 'C'));
  Click("btRevCompl");
  EXPECT_EQ(Text("edDNA"), ">rc test\n" + std::string(50, 'G') + std::string(22, 'A') + "\n" +
                               std::string(28, 'A'));
}

TEST_F(Transcription, ReverseTranscribeFillsTheDnaBoxAndLeavesTheTranslation) {
  Paste("edRNA", "AUGU\nuu");
  Paste("edProtein", "MA");  // moving the focus here ran the RNA box's editing done
  Paste("edTranslation", "report");
  Click("btRevTranscription");
  EXPECT_EQ(Text("edDNA"), "ATGTTT");
  EXPECT_EQ(Text("edRNA"), "AUGU\nuu");
  EXPECT_EQ(Text("edProtein"), "MA");
  EXPECT_EQ(Text("edTranslation"), "report");
}

TEST_F(Transcription, ReverseTranscribeOfInvalidRnaLeavesTheDnaBoxEmpty) {
  // Filled without the focus passing through the boxes, so no editing done empties them.
  Box("edTranslation").setFocus();
  // The DNA box needs text beforehand, or finding it empty after the refusal would prove nothing.
  // The T makes the same text invalid as RNA.
  Fill("edDNA", "ACGT");
  Fill("edRNA", "ACGT");
  Click("btRevTranscription");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid RNA sequence!|error"});
  EXPECT_EQ(Text("edDNA"), "");
}

}  // namespace
}  // namespace helixia::testing
