// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transcription.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/alphabet.h"

namespace helixia {
namespace {

// Checks reverse complement, the complement of single letters and the exchange of T and U against
// written-out results. Pairs of input and expected text feed the two parameterized tests, while
// the plain tests pin the complement table and the round trips.
struct RevComplCase {
  std::string dna;
  std::string expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type.
void PrintTo(const RevComplCase& c, std::ostream* os) { *os << c.dna; }

class ReverseComplementTest : public ::testing::TestWithParam<RevComplCase> {};

TEST_P(ReverseComplementTest, MirrorsAndComplements) {
  EXPECT_EQ(ReverseComplement(GetParam().dna), GetParam().expected);
}

// U, lowercase letters and other bytes become '?' but keep their mirrored place: ACGU read
// backwards is U, G, C, A, which gives ?CGT.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseComplementTest,
    ::testing::Values(RevComplCase{"ACGT", "ACGT"}, RevComplCase{"AAC", "GTT"},
                      RevComplCase{"GATTACA", "TGTAATC"}, RevComplCase{"A", "T"},
                      RevComplCase{"", ""}, RevComplCase{"ATGN", "NCAT"},
                      RevComplCase{"MRWSYKVHDBN", "NVHDBMRSWYK"}, RevComplCase{"ACGU", "?CGT"},
                      RevComplCase{"acgt", "????"}, RevComplCase{"AC GT", "AC?GT"},
                      RevComplCase{"A\xC3", "?T"}));

TEST(ComplementBase, FollowsTheTableForEveryCapitalAndGivesQuestionMarkElsewhere) {
  for (int letter = 0; letter < 26; ++letter) {
    EXPECT_EQ(ComplementBase(static_cast<char>('A' + letter)), ComplementTable[letter]);
  }
  // The loop above compares the function with this same table, so only the literal catches a wrong
  // entry.
  EXPECT_EQ(ComplementTable, "TVGH??CD??M?KN???YSA?BW?R?");
  // '@' and '[' are the ASCII neighbours of 'A' and 'Z' and catch a range check that is off by
  // one.
  for (char other : std::string("az0 ?>[@")) {
    EXPECT_EQ(ComplementBase(other), '?') << other;
  }
}

TEST(ComplementBase, PairsEveryDnaCodeWithADnaCodeBothWays) {
  for (char code : DNACodes) {
    const char complement = ComplementBase(code);
    EXPECT_NE(DNACodes.find(complement), std::string_view::npos) << code;
    EXPECT_EQ(ComplementBase(complement), code);
  }
}

struct ReplaceCase {
  std::string input;
  std::string transcribed;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.input; }

class TranscribeTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(TranscribeTest, ReplacesCapitalTOnly) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(Transcribe(c.input), c.transcribed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TranscribeTest,
                         ::testing::Values(ReplaceCase{"ATGCtt", "AUGCtt"},
                                           ReplaceCase{"ACGTN", "ACGUN"},
                                           ReplaceCase{"ACGCA", "ACGCA"}, ReplaceCase{"", ""},
                                           ReplaceCase{"TTTT", "UUUU"}));

TEST(ReverseTranscribe, ReplacesCapitalUOnly) {
  EXPECT_EQ(ReverseTranscribe("AUGU"), "ATGT");
  EXPECT_EQ(ReverseTranscribe("AuGU"), "AuGT");
}

TEST(Transcription, RoundTripsAndKeepsLengthOnLongMixedInput) {
  std::string dna;
  for (int i = 0; i < 5000; ++i) {
    // 7 and 15 share no factor, so any 15 letters in a row hold all 15 codes.
    dna += DNACodes[static_cast<std::size_t>(i * 7 % 15)];
  }
  EXPECT_EQ(ReverseComplement(ReverseComplement(dna)), dna);
  // Works only because dna holds no U, which would come back as T.
  EXPECT_EQ(ReverseTranscribe(Transcribe(dna)), dna);
  EXPECT_EQ(ReverseComplement(dna).size(), dna.size());
  EXPECT_EQ(Transcribe(dna).find('T'), std::string::npos);
}

}  // namespace
}  // namespace helixia
