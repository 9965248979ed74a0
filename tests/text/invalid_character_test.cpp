// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/invalid_character.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scripted_prompter.h"
#include "text/sequence_reader.h"
#include "text/text_bytes.h"

namespace helixia {

// Checks that FirstInvalidCharacter names the place of the first character for which
// ReadSequenceText turns a text down. Each case gives a text, the two switches and the expected
// place, and one test body runs both functions on it, so their rules cannot drift apart unnoticed.
// From the reader only the number of messages is compared, not the place. This printer stands
// outside the unnamed namespace so that GoogleTest finds it by the argument's type.
void PrintTo(const InvalidCharacter& c, std::ostream* os) {
  *os << "line " << c.line << ", column " << c.column << ", offset " << c.offset << ", " << c.length
      << " bytes";
}

namespace {

struct InvalidCase {
  const char* name;
  SequenceKind kind;
  std::string text;
  bool lowercase;
  bool extended;
  // Empty when the whole text is accepted.
  std::optional<InvalidCharacter> invalid;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class FirstInvalidCharacterTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(FirstInvalidCharacterTest, IsWhereTheReaderRejectsTheText) {
  const InvalidCase& c = GetParam();
  EXPECT_EQ(FirstInvalidCharacter(c.kind, c.text, c.lowercase, c.extended), c.invalid);
  testing::ScriptedPrompter prompter;
  // The sequence read is of no interest, only whether the reader complained.
  static_cast<void>(ReadSequenceText(c.kind, c.text, c.lowercase, c.extended, prompter));
  // The prompter records notices as well as questions, so one entry means exactly one complaint,
  // even in a text with several invalid characters.
  EXPECT_EQ(prompter.asked.size(), c.invalid ? 1U : 0U) << "the reader agrees";
}

const SequenceKind DNA = SequenceKind::DNA;
const SequenceKind RNA = SequenceKind::RNA;
const SequenceKind PROT = SequenceKind::PROT;

// Lines and columns count from 1, the offset from 0 over all bytes of the text, the byte order
// mark included.
InvalidCharacter At(std::size_t line, std::size_t column, std::size_t offset,
                    std::size_t length = 1) {
  return {line, column, offset, length};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstInvalidCharacterTest,
    ::testing::Values(
        InvalidCase{"valid text", DNA, ">h\nACGT\nAC", false, false, std::nullopt},
        InvalidCase{"polypeptide never rejected", PROT, ">h\nM a 1", false, false, std::nullopt},
        InvalidCase{"without a header", DNA, "ACGX", true, true, At(1, 4, 3)},
        InvalidCase{"after a header, LF", DNA, ">seq\nACGT\nACXT", true, true, At(3, 3, 12)},
        InvalidCase{"after a header, CR LF", DNA, ">seq\r\nACGT\r\nACXT", true, true, At(3, 3, 14)},
        InvalidCase{"after a header, lone CR", RNA, ">seq\rACGU\rACXU", true, true, At(3, 3, 12)},
        InvalidCase{"empty lines counted", DNA, "AC\r\n\r\n\nG T", true, true, At(4, 2, 8)},
        InvalidCase{"byte order mark is no column", DNA, std::string(kUtf8ByteOrderMark) + "ACXT",
                    true, true, At(1, 3, 5)},
        InvalidCase{"byte order mark and header", DNA, std::string(kUtf8ByteOrderMark) + ">s\nAX",
                    true, true, At(2, 2, 7)},
        InvalidCase{"lowercase refused", DNA, ">s\nACgt", false, false, At(2, 3, 5)},
        InvalidCase{"lowercase allowed", DNA, ">s\nACgt", true, false, std::nullopt},
        InvalidCase{"extended code refused", DNA, "ACGTN", true, false, At(1, 5, 4)},
        InvalidCase{"extended code allowed", DNA, "ACGTN", true, true, std::nullopt},
        InvalidCase{"U in DNA", DNA, "ACGU", true, true, At(1, 4, 3)},
        InvalidCase{"T in RNA", RNA, "acgt", true, true, At(1, 4, 3)},
        InvalidCase{"second header line", DNA, ">a\nAC\n>b\nGT", true, true, At(3, 1, 6)},
        InvalidCase{"space before the header mark", DNA, " >s\nACGT", true, true, At(1, 1, 0)},
        InvalidCase{"trailing space", DNA, "ACGT \nAC", true, true, At(1, 5, 4)},
        InvalidCase{"UTF-8 character taken whole", DNA, ">s\nAC\xC3\x89G", true, true,
                    At(2, 3, 5, 2)},
        InvalidCase{"three-byte character", RNA, "A\xE2\x82\xAC", true, true, At(1, 2, 1, 3)},
        InvalidCase{"header not checked", DNA, ">s \xC3\xA9 1\r\nACGT\r\n", false, false,
                    std::nullopt},
        InvalidCase{"past the first block", DNA, std::string(4097, 'A') + "-", true, true,
                    At(1, 4098, 4097)},
        InvalidCase{"line break at a block's end", DNA, std::string(4095, 'A') + "\nCX", true, true,
                    At(2, 2, 4097)}));

}  // namespace
}  // namespace helixia
