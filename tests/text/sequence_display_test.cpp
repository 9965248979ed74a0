// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "memory_text_box.h"

namespace helixia {
namespace {

// Checks how long headers are shortened and how DisplaySequence lays out a header and its sequence
// in a box. ShortenHeader works to a fixed limit, ShortenHeaderTo to a width from the caller, and
// each must leave its own result unchanged. The display tests go from short literals to millions
// of codes, where PlainLines builds the expected text independently.
struct ShortenCase {
  const char* name;
  std::string header;
  std::string shown;
};

void PrintTo(const ShortenCase& c, std::ostream* os) { *os << c.name; }

class ShortenHeaderTest : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenHeaderTest, ShortensLongHeadersStably) {
  const ShortenCase& c = GetParam();
  EXPECT_EQ(ShortenHeader(c.header), c.shown);
  // A result may itself be over the limit: ">gi|" and 100 letters make 104 bytes, yet a second
  // pass must return them unchanged.
  EXPECT_EQ(ShortenHeader(ShortenHeader(c.header)), c.shown) << "applied to its own result";
}

// The '>' and 89 letters make 90 bytes, the longest header shown whole without looking at its
// fields.
const std::string k90 = ">" + std::string(89, 'a');
const std::string kLongTail = std::string(100, 't');

// The cut keeps 87 bytes, which with the three dots makes 90. A UTF-8 letter across the cut is
// dropped whole: one at bytes 85 to 87 moves the cut back to 85, while one ending at byte 86
// stays. Stray continuation bytes move it back by three at most, to 84.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenHeaderTest,
    ::testing::Values(
        ShortenCase{"90 shown whole", k90, k90},
        ShortenCase{"91 cut to 87 and dots", k90 + "b", k90.substr(0, 87) + "..."},
        ShortenCase{"fields keep first and last", ">gi|12345|gb|AB000001.1|" + kLongTail,
                    ">gi|" + kLongTail},
        ShortenCase{"ending bar keeps the first field only", ">gi|" + kLongTail + "|x|", ">gi|"},
        ShortenCase{"short fields whole", ">gi|1|gb|2|", ">gi|1|gb|2|"},
        ShortenCase{"two-byte letter at the cut moves the cut before it",
                    ">" + std::string(85, 'a') + "\xC3\xA9" + std::string(10, 'b'),
                    ">" + std::string(85, 'a') + "..."},
        ShortenCase{"three-byte letter across the cut",
                    ">" + std::string(84, 'a') + "\xE2\x80\x93" + std::string(10, 'b'),
                    ">" + std::string(84, 'a') + "..."},
        ShortenCase{"stray continuation bytes move the cut back three at most",
                    ">" + std::string(100, '\x94'), ">" + std::string(83, '\x94') + "..."},
        ShortenCase{"letter ending right at the cut stays",
                    ">" + std::string(84, 'a') + "\xC3\xA9" + std::string(10, 'b'),
                    ">" + std::string(84, 'a') + "\xC3\xA9..."}));

struct ShortenToCase {
  const char* name;
  std::string header;
  std::size_t width;
  std::string shown;
};

void PrintTo(const ShortenToCase& c, std::ostream* os) { *os << c.name; }

class ShortenHeaderToTest : public ::testing::TestWithParam<ShortenToCase> {};

TEST_P(ShortenHeaderToTest, ShortensByTheBoxRuleAndStaysWithinTheWidth) {
  const ShortenToCase& c = GetParam();
  const std::string shown = ShortenHeaderTo(c.header, c.width);
  EXPECT_EQ(shown, c.shown);
  // The width is a limit in bytes, dots included, and holds even where ShortenHeader would let a
  // long last field through.
  EXPECT_LE(shown.size(), c.width);
  EXPECT_EQ(ShortenHeaderTo(shown, c.width), shown) << "applied to its own result";
}

// At width 52 the cut keeps 49 bytes and adds the dots. First and last field are tried before
// that: ">gi|" with 40 letters is 44 bytes and fits, but with 100 letters it is 104, so at 72 it
// is cut to 4 + 65 + 3. The UTF-8 letter at bytes 48 and 49 straddles the cut, which leaves 48
// bytes and the dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenHeaderToTest,
    ::testing::Values(
        ShortenToCase{"as wide as the width shown whole", k90.substr(0, 52), 52, k90.substr(0, 52)},
        ShortenToCase{"one more cut with dots", k90.substr(0, 53), 52, k90.substr(0, 49) + "..."},
        ShortenToCase{"a 100,000-byte header", ">" + std::string(99'999, 'h'), 72,
                      ">" + std::string(68, 'h') + "..."},
        ShortenToCase{"fields keep first and last when that fits",
                      ">gi|12345|gb|AB000001.1|" + std::string(40, 't'), 52,
                      ">gi|" + std::string(40, 't')},
        ShortenToCase{"first and last fields too long are cut with dots",
                      ">gi|12345|gb|AB000001.1|" + kLongTail, 72,
                      ">gi|" + std::string(65, 't') + "..."},
        ShortenToCase{"a short header with fields is whole", ">gi|1|gb|2|", 52, ">gi|1|gb|2|"},
        ShortenToCase{"never inside a UTF-8 letter",
                      ">" + std::string(47, 'a') + "\xC3\xA9" + std::string(10, 'b'), 52,
                      ">" + std::string(47, 'a') + "..."}));

struct DisplayCase {
  const char* name;
  std::string header;
  std::string sequence;
  // Codes on each full line; 0 puts the whole sequence on one line.
  int codesPerLine;
  std::string text;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplaySequenceTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplaySequenceTest, ReplacesTheBoxWithHeaderAndLines) {
  const DisplayCase& c = GetParam();
  // The box starts with old lines, so a display that failed to clear it would show.
  MemoryTextBox box("old\nlines");
  DisplaySequence(box, c.header, c.sequence, c.codesPerLine, true);
  EXPECT_EQ(box.Text(), c.text);
}

// Breaks stand between lines, never after the last: 10 codes at 5 per line give two lines and one
// break.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplaySequenceTest,
    ::testing::Values(DisplayCase{"4 4 2", "", "ACGTACGTAC", 4, "ACGT\nACGT\nAC"},
                      DisplayCase{"exact multiple, no empty line", "", "ACGTACGTAC", 5,
                                  "ACGTA\nCGTAC"},
                      DisplayCase{"0 is one line", ">h", "ACGTACGTAC", 0, ">h\nACGTACGTAC"},
                      DisplayCase{"header then lines", ">h", "ACGTA", 2, ">h\nAC\nGT\nA"},
                      DisplayCase{"header only", ">h", "", 72, ">h"},
                      DisplayCase{"nothing leaves the box empty", "", "", 72, ""},
                      DisplayCase{"long header shown short", k90 + "b", "AC", 72,
                                  k90.substr(0, 87) + "...\nAC"}));

TEST(DisplaySequence, SecondBlockFollowsAfterOneEmptyLine) {
  MemoryTextBox box("stale");
  DisplaySequence(box, ">one", "MA", 72, true);
  // Passing false keeps the first block and puts an empty line before the second, hence two line
  // feeds.
  DisplaySequence(box, ">two", "W", 72, false);
  EXPECT_EQ(box.Text(), ">one\nMA\n\n>two\nW");
}

// The lines of a block one by one, joined by "\n", as the formatter's rules give them.
std::string PlainLines(const std::string& header, const std::string& sequence, std::size_t width) {
  std::string lines = header;
  // Width 0 steps by the whole sequence, so the loop runs once. An empty sequence never enters it
  // and leaves the header alone.
  for (std::size_t begin = 0; begin < sequence.size();
       begin += width == 0 ? sequence.size() : width) {
    // The break goes in only when something precedes it, so a block without a header does not
    // begin with an empty line.
    lines += (lines.empty() ? "" : "\n") +
             sequence.substr(begin, width == 0 ? std::string::npos : width);
  }
  return lines;
}

TEST(DisplaySequence, GenomeSizedBlocksComeOutLineForLineWhateverTheirShape) {
  // Longer than the pieces the box is handed, so lines fall across their seams.
  std::string sequence(3'000'001, 'A');
  // A C at every seventh code makes neighbouring lines differ, since neither 72 nor 1,000,000 is a
  // multiple of 7. Lines swapped or shifted at a seam would therefore show.
  for (std::size_t i = 0; i < sequence.size(); i += 7) {
    sequence[i] = 'C';
  }
  // These give one line, a line per code, ordinary lines, three huge lines with a single code left
  // over, and a width beyond the sequence's end.
  for (const std::size_t width : {0U, 1U, 72U, 1'000'000U, 5'000'000U}) {
    for (const std::string header : {"", ">h"}) {
      const std::string block = PlainLines(header, sequence, width);
      const auto codesPerLine = static_cast<std::int32_t>(width);
      MemoryTextBox box("old");
      DisplaySequence(box, header, sequence, codesPerLine, true);
      ASSERT_EQ(box.Text(), block) << width << " " << header;
      DisplaySequence(box, header, sequence, codesPerLine, false);
      std::string twice = block;
      twice.append("\n\n").append(block);
      ASSERT_EQ(box.Text(), twice) << width << " " << header;
      MemoryTextBox empty;
      // Clearing is what suppresses the separating empty line, not the box being empty, so a first
      // block has to be shown with true.
      DisplaySequence(empty, header, sequence, codesPerLine, false);
      ASSERT_EQ(empty.Text(), "\n" + block) << "the empty line comes first in an empty box too";
    }
  }
}

}  // namespace
}  // namespace helixia
