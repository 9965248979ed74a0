// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/shown_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scripted_prompter.h"
#include "text/sequence_reader.h"

namespace helixia {
namespace {

// Checks how long sequence lines are cut to at most 4,095 codes for showing, without changing what
// the reader makes of the text. The first test covers the number of codes per line: 0 and anything
// above the limit give 4,095. The table then compares broken texts byte for byte and reads them
// before and after as DNA and PROT.
TEST(ShownCodesPerLine, KeepsTheFormatUpToTheLongestShownLine) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {1, 1}, {72, 72}, {4095, 4095}, {4096, 4095}, {1'000'000, 4095}, {0, 4095}};
  for (const auto& [format, shown] : cases) {
    EXPECT_EQ(ShownCodesPerLine(format), shown) << format;
  }
  EXPECT_EQ(kLongestShownLine % 3, 0) << "three-letter codes stay whole";
}

struct BreakCase {
  const char* name;
  std::string text;
  std::string broken;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BreakLongLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLongLinesTest, BreaksLongSequenceLinesOnlyAndReadsTheSame) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(BreakLongLines(c.text), c.broken);
  testing::ScriptedPrompter prompter;
  for (const SequenceKind kind : {SequenceKind::DNA, SequenceKind::PROT}) {
    // A refused text would read as empty both times and compare equal, so new cases need valid DNA
    // to prove anything here.
    const SequenceText before = ReadSequenceText(kind, c.text, true, true, prompter);
    const SequenceText after = ReadSequenceText(kind, c.broken, true, true, prompter);
    EXPECT_EQ(after.header, before.header);
    EXPECT_EQ(after.sequence, before.sequence);
  }
}

const std::string kLine(4095, 'A');

// The added break is a lone LF, even where the text uses CR LF. 8,192 codes become 4,095, 4,095
// and 2, while 8,190 need one break and get no empty line before the CR LF. A header of 4,096
// characters stays whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLongLinesTest,
    ::testing::Values(
        BreakCase{"short lines stay", ">h\nACGT\r\nAC\rG", ">h\nACGT\r\nAC\rG"},
        BreakCase{"a line of the longest length stays", kLine + "\n" + kLine, kLine + "\n" + kLine},
        BreakCase{"one line", kLine + kLine + "CG", kLine + "\n" + kLine + "\nCG"},
        BreakCase{"the header stays whole", ">" + kLine + "\n" + kLine + "T",
                  ">" + kLine + "\n" + kLine + "\nT"},
        BreakCase{"after a byte order mark too", "\xEF\xBB\xBF>" + kLine + "\n" + kLine + "T",
                  "\xEF\xBB\xBF>" + kLine + "\n" + kLine + "\nT"},
        BreakCase{"no header: the first line is broken", "C" + kLine + "\r\nG",
                  "C" + kLine.substr(1) + "\nA\r\nG"},
        BreakCase{"a line of twice the length before CR LF", kLine + kLine + "\r\nG",
                  kLine + "\n" + kLine + "\r\nG"}));

}  // namespace
}  // namespace helixia
