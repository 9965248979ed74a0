// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "standard_code.h"

namespace helixia {
namespace {

// Records every warning a translation raises.
struct WarningLog {
  // Each warning is kept as "caption|text", in the order raised.
  std::vector<std::string> shown;
  // The callback captures this, so the log must outlive every use of it.
  WarningCallback callback() {
    return [this](std::string_view caption, std::string_view text) {
      shown.push_back(std::string(caption) + "|" + std::string(text));
    };
  }
};

// Start and end are 1-based, with 0 for both when a required start codon is missing.
struct TranslateCase {
  std::string rna;
  int frame;
  bool startCodon;
  bool stopCodon;
  std::string polypeptide;
  std::int64_t start;
  std::int64_t end;
  std::string stop;
  bool warned;
};

void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.rna << " frame " << c.frame; }

class TranslateTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(TranslateTest, GivesPolypeptidePositionsAndStopCodon) {
  const TranslateCase& c = GetParam();
  WarningLog log;
  const TranslationResult result = Translate(c.rna, testing::StandardGeneticCode(), c.frame,
                                             c.startCodon, c.stopCodon, log.callback());
  EXPECT_EQ(result.polypeptide, c.polypeptide);
  EXPECT_EQ(result.start, c.start);
  EXPECT_EQ(result.end, c.end);
  EXPECT_EQ(result.stopCodon, c.stop);
  // The whole list is compared, so a second or unexpected warning fails as well as a missing one.
  const std::vector<std::string> expectedWarnings =
      c.warned ? std::vector<std::string>{"RNA translation|No start codon found!"}
               : std::vector<std::string>{};
  EXPECT_EQ(log.shown, expectedWarnings);
}

// In AUGGCCUAAGG the stop codon begins at 7, so end is 7. With stopping off, its '_' is kept, the
// trailing GG is dropped and end is the length, 11. GGAUGUUU starts at 3 for frames 2 and 3 alike,
// as the AUG overrides the frame. CAUGAUAG reads AUG and AUA from 2, and the UGA at 3 and UAG at 6
// are out of frame and do not stop it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateTest,
    ::testing::Values(TranslateCase{"AUGGCCUAAGG", 1, true, true, "MA", 1, 7, "UAA", false},
                      TranslateCase{"AUGGCCUAAGG", 1, true, false, "MA_", 1, 11, "END", false},
                      TranslateCase{"GGAUGUUU", 2, true, false, "MF", 3, 8, "END", false},
                      TranslateCase{"GGAUGUUU", 3, true, true, "MF", 3, 8, "END", false},
                      TranslateCase{"GAUGA", 2, false, false, "M", 2, 5, "END", false},
                      TranslateCase{"UAAAUG", 1, false, true, "", 1, 1, "UAA", false},
                      TranslateCase{"CCCC", 1, true, false, "", 0, 0, "END", true},
                      TranslateCase{"CCCC", 2, true, true, "", 0, 0, "END", true},
                      TranslateCase{"AUGNNNGCC", 1, false, false, "MXA", 1, 9, "END", false},
                      TranslateCase{"GC", 3, false, false, "", 3, 2, "END", false},
                      TranslateCase{"", 1, false, false, "", 1, 0, "END", false},
                      TranslateCase{"augGCC", 1, false, false, "XA", 1, 6, "END", false},
                      TranslateCase{"GGGUGAUAG", 1, false, true, "G", 1, 4, "UGA", false},
                      TranslateCase{"CAUGAUAG", 1, true, true, "MI", 2, 8, "END", false}));

TEST(Translate, TakesTheFirstEqualEntryAndFindsCodonsThatAreNoPureTriplet) {
  TGeneticCode code = testing::StandardGeneticCode();
  code[1] = {"AAA", 'Q'};  // a second AAA after entry 0's K: never used
  code[2] = {"NNN", 'Z'};
  code[3] = {"NN", 'B'};  // shorter than a codon: never equal to one
  WarningLog log;
  // Splits into AAA, NNN and NNA. The last equals no entry and gives X.
  EXPECT_EQ(Translate("AAANNNNNA", code, 1, false, false, log.callback()).polypeptide, "KZX");
  // Overwriting entry 0 removes the first AAA, so entry 1 now answers with Q. NNN is now met at
  // entry 0 before entry 2, giving J instead of Z.
  code[0] = {"NNN", 'J'};
  EXPECT_EQ(Translate("AAANNN", code, 1, false, false, log.callback()).polypeptide, "QJ");
}

TEST(Translate, ReadsOnlyTheFirstThreeCharactersOfACodonEntry) {
  TGeneticCode code = testing::StandardGeneticCode();
  code[0] = {"CCCX", 'Q'};  // stands for CCC, ahead of the real CCC entry
  code[1] = {"NNNN", 'Z'};  // stands for NNN
  WarningLog log;
  // The untouched CCC entry would give P, so the Q shows that the longer entry ahead of it was
  // matched by its first three letters.
  EXPECT_EQ(Translate("CCCNNNGGG", code, 1, false, false, log.callback()).polypeptide, "QZG");
}

TEST(IsStopCodon, IsExactAndCaseSensitive) {
  for (const char* codon : {"UAA", "UAG", "UGA"}) {
    EXPECT_TRUE(IsStopCodon(codon)) << codon;
  }
  // Covers a stop codon with a letter too many, lowercase, the DNA spelling, a cut-off codon,
  // empty text and an ordinary codon.
  for (const char* codon : {"UAGA", "uag", "TAG", "UA", "", "AUG"}) {
    EXPECT_FALSE(IsStopCodon(codon)) << codon;
  }
}

TEST(ThreeLetterCodes, LabelsAndCodes) {
  EXPECT_EQ(AminoAcidLabel("Start (M)"), "Start (Met)");
  EXPECT_EQ(AminoAcidLabel("Stop!"), "Stop!");
  EXPECT_EQ(AminoAcidLabel("K"), "Lys");
  EXPECT_EQ(AminoAcidLabel("W"), "Trp");
  // Only the first letter of such a label counts, while the start and stop labels above are
  // recognised as a whole.
  EXPECT_EQ(AminoAcidLabel("Kxyz"), "Lys");
  EXPECT_EQ(ThreeLetterCode('M'), "Met");
  EXPECT_EQ(ThreeLetterCode('_'), "___");
  EXPECT_EQ(ThreeLetterCode('X'), "Xxx");
  EXPECT_EQ(ThreeLetterCode('O'), "???");
  EXPECT_EQ(ToThreeLetterCode("MA_X"), "MetAla___Xxx");
  EXPECT_EQ(ToThreeLetterCode(""), "");
  // Written out letter by letter, so a misspelt name in the table cannot pass.
  EXPECT_EQ(ToThreeLetterCode("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            "AlaAsxCysAspGluPheGlyHisIle???LysLeuMetAsn???ProGlnArgSerThr???ValTrpXxxTyrGlx");
}

}  // namespace
}  // namespace helixia
