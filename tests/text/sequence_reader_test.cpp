// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "memory_text_box.h"
#include "scripted_prompter.h"

namespace helixia {
namespace {

constexpr const char* kInvalidDNA = "Data error|Invalid DNA sequence!|error";
constexpr const char* kInvalidRNA = "Data error|Invalid RNA sequence!|error";

struct ReadCase {
  const char* name;
  SequenceKind kind;
  std::string text;
  bool lowercase;
  bool extended;
  std::string header;
  std::string sequence;
  std::string message;  // empty: no message
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadSequenceTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadSequenceTest, SplitsHeaderJoinsLinesAndValidates) {
  const ReadCase& c = GetParam();
  const MemoryTextBox box(c.text);
  testing::ScriptedPrompter prompter;
  const SequenceText read = ReadSequence(c.kind, box, c.lowercase, c.extended, prompter);
  EXPECT_EQ(read.header, c.header);
  EXPECT_EQ(read.sequence, c.sequence);
  EXPECT_EQ(prompter.asked,
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  EXPECT_EQ(box.Text(), c.text) << "the box is only read";
}

const SequenceKind DNA = SequenceKind::DNA;
const SequenceKind RNA = SequenceKind::RNA;
const SequenceKind PROT = SequenceKind::PROT;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSequenceTest,
    ::testing::Values(
        ReadCase{"empty", DNA, "", true, false, "", "", ""},
        ReadCase{"header only", DNA, ">seq1", true, false, ">seq1", "", ""},
        ReadCase{"header trimmed, lowercase joined", DNA, ">seq1  \nacgt\nACGT", true, false,
                 ">seq1", "ACGTACGT", ""},
        ReadCase{"lowercase refused", DNA, ">seq1  \nacgt\nACGT", false, false, "", "",
                 kInvalidDNA},
        ReadCase{"CR LF lines", DNA, ">s\r\nAC\r\nGT\r\n", true, false, ">s", "ACGT", ""},
        ReadCase{"lone CR lines", DNA, ">s\rAC\rGT\r", true, false, ">s", "ACGT", ""},
        ReadCase{"mixed breaks and empty lines", RNA, ">s \t\r\n\nAC\r\rGU\n\r\n", true, false,
                 ">s", "ACGU", ""},
        ReadCase{"byte order mark before header", DNA, "\xEF\xBB\xBF>s\nACGT", true, false, ">s",
                 "ACGT", ""},
        ReadCase{"space before the header mark", DNA, " >s\nACGT", true, true, "", "", kInvalidDNA},
        ReadCase{"second record", DNA, ">a\nAC\n>b\nGT", true, true, "", "", kInvalidDNA},
        ReadCase{"second record as polypeptide", PROT, ">a\nMA\n>b\nKW", false, false, ">a",
                 "MA>bKW", ""},
        ReadCase{"trailing space", DNA, "ACGT \nAC", true, true, "", "", kInvalidDNA},
        ReadCase{"T in RNA", RNA, "ACGT", true, true, "", "", kInvalidRNA},
        ReadCase{"U in DNA", DNA, "ACGU", true, true, "", "", kInvalidDNA},
        ReadCase{"extended refused", DNA, "ACGTN", true, false, "", "", kInvalidDNA},
        ReadCase{"extended accepted", DNA, "acgtn", true, true, "", "ACGTN", ""},
        ReadCase{"polypeptide kept as typed", PROT, ">p\nMa k\n", true, true, ">p", "Ma k", ""},
        ReadCase{"bare header mark", RNA, ">\nAUG", false, false, ">", "AUG", ""},
        ReadCase{"accented header", DNA, ">s\xC3\xA9q \xE2\x80\x93 1 \nACGT", false, false,
                 ">s\xC3\xA9q \xE2\x80\x93 1", "ACGT", ""},
        ReadCase{"non-ASCII code refused", DNA, "AC\xC3\x89", true, true, "", "", kInvalidDNA}));

TEST(ReadSequenceText, LongLineStaysOneSequenceAndKeepsEveryCode) {
  const std::string line(1'000'000, 'g');
  testing::ScriptedPrompter prompter;
  const SequenceText read =
      ReadSequenceText(DNA, ">x\n" + line + "\r\n" + line, true, false, prompter);
  EXPECT_EQ(read.sequence, std::string(2'000'000, 'G'));
}

}  // namespace
}  // namespace helixia
