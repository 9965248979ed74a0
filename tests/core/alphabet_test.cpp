// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace helixia {
namespace {

// Checks which characters DNA, RNA and protein sequences may hold, and where the first refused one
// stands. Two tables of cases feed one parameterized test, which asks IsValidSequence and
// FirstInvalidCode about the same input, so the yes-or-no answer and the index cannot drift apart.
// The last test then pins the exact index for chosen inputs.
TEST(SequenceKind, WordsAreThoseUsersRead) {
  EXPECT_EQ(KindWord(SequenceKind::DNA), "DNA");
  EXPECT_EQ(KindWord(SequenceKind::RNA), "RNA");
  EXPECT_EQ(KindWord(SequenceKind::PROT), "PROT");
}

// Both strings keep one order: the four plain bases first, then the eleven extended codes. Index 3
// holds T in one and U in the other.
TEST(Alphabets, DifferOnlyInTheFourthCode) {
  EXPECT_EQ(DNACodes, "ACGTMRWSYKVHDBN");
  EXPECT_EQ(RNACodes, "ACGUMRWSYKVHDBN");
}

struct ValidityCase {
  SequenceKind kind;
  // Held as std::string, not as a C string, so that the case with an embedded zero byte keeps all
  // five characters.
  std::string sequence;
  bool extended;
  bool valid;
};

// GoogleTest finds this by argument type. The cut at 24 characters keeps the case of 10001
// characters readable.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.sequence.substr(0, 24); }

class IsValidSequenceTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(IsValidSequenceTest, AcceptsExactlyTheAllowedCodes) {
  const ValidityCase& c = GetParam();
  EXPECT_EQ(IsValidSequence(c.kind, c.sequence, c.extended), c.valid) << c.sequence;
  // An index equal to the size means nothing was refused, so an empty sequence gives 0 == 0 and
  // counts as valid.
  EXPECT_EQ(FirstInvalidCode(c.kind, c.sequence, c.extended) == c.sequence.size(), c.valid);
}

// Protein is valid here only when empty: "MA" is refused even with extended codes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsValidSequenceTest,
    ::testing::Values(ValidityCase{SequenceKind::DNA, "", false, true},
                      ValidityCase{SequenceKind::RNA, "", true, true},
                      ValidityCase{SequenceKind::PROT, "", false, true},
                      ValidityCase{SequenceKind::DNA, "ACGT", false, true},
                      ValidityCase{SequenceKind::DNA, "ACGU", true, false},
                      ValidityCase{SequenceKind::RNA, "ACGT", true, false},
                      ValidityCase{SequenceKind::RNA, "ACGU", false, true},
                      ValidityCase{SequenceKind::DNA, "ACGTN", false, false},
                      ValidityCase{SequenceKind::DNA, "ACGTN", true, true},
                      ValidityCase{SequenceKind::RNA, "ACGUN", false, false},
                      ValidityCase{SequenceKind::RNA, "ACGUMRWSYKVHDBN", true, true},
                      ValidityCase{SequenceKind::DNA, "acgt", true, false},
                      ValidityCase{SequenceKind::DNA, "AC GT", true, false},
                      ValidityCase{SequenceKind::DNA, "AC\tGT", true, false},
                      ValidityCase{SequenceKind::DNA, "ACG1", true, false},
                      ValidityCase{SequenceKind::DNA, "A-C", true, false},
                      ValidityCase{SequenceKind::DNA, "A*C", true, false},
                      ValidityCase{SequenceKind::DNA, ">ACGT", true, false},
                      ValidityCase{SequenceKind::DNA, std::string(10000, 'A') + "X", true, false},
                      ValidityCase{SequenceKind::DNA, std::string("AC\0GT", 5), true, false},
                      ValidityCase{SequenceKind::DNA, "AC\xC3\x81", true, false},
                      ValidityCase{SequenceKind::PROT, "MA", true, false}));

// Each of the eleven extended codes alone, refused while extended codes are off.
std::vector<ValidityCase> ExtendedCodesWithExtendedOff() {
  std::vector<ValidityCase> cases;
  for (const char code : std::string("MRWSYKVHDBN")) {
    for (const SequenceKind kind : {SequenceKind::DNA, SequenceKind::RNA}) {
      // The code sits between plain bases, so it alone can cause the refusal; eleven codes and two
      // kinds give 22 cases.
      cases.push_back({kind, std::string("AC") + code + "G", false, false});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(ExtendedOff, IsValidSequenceTest,
                         ::testing::ValuesIn(ExtendedCodesWithExtendedOff()));

TEST(FirstInvalidCode, IsTheIndexOfTheFirstRefusedCharacter) {
  const std::string longValid(5000, 'C');
  EXPECT_EQ(FirstInvalidCode(SequenceKind::DNA, "ACGTN", false), 4U);
  EXPECT_EQ(FirstInvalidCode(SequenceKind::DNA, "ACGTN", true), 5U);
  // Both T's are refused in RNA, at 2 and 4; the lower index must win.
  EXPECT_EQ(FirstInvalidCode(SequenceKind::RNA, "UUTAT", true), 2U);
  EXPECT_EQ(FirstInvalidCode(SequenceKind::DNA, "aC", true), 0U);
  EXPECT_EQ(FirstInvalidCode(SequenceKind::DNA, longValid + "u" + "x", true), 5000U);
  EXPECT_EQ(FirstInvalidCode(SequenceKind::DNA, std::string(4095, 'A') + "-", true), 4095U);
  EXPECT_EQ(FirstInvalidCode(SequenceKind::PROT, "MA", true), 0U);
}

}  // namespace
}  // namespace helixia
