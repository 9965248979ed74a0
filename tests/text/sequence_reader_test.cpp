// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "memory_text_box.h"
#include "scripted_prompter.h"

namespace helixia {
namespace {

// Checks how text becomes a header and a sequence, and which texts are turned down with a message.
// The table states single rules by example; the random test then compares the reader with
// PlainRead, a step-by-step version of the same rules, over many texts, kinds and settings. A text
// that is turned down must give an empty header, an empty sequence and exactly one message. The
// last test covers the memory a caller may hand in for the result.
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

// A header counts only if ">" is the first character, apart from a byte order mark, and blanks are
// trimmed from its end. Later lines are not trimmed, so a trailing space makes DNA invalid, and a
// second ">" is just another code: refused for DNA, kept as "MA>bKW" for PROT. PROT is neither
// checked nor upper-cased, so "Ma k" stays as it is even with lowercase on.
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

// The reader's rules one step after another: header line, lines joined, upper-cased
// where allowed, then checked character by character; nullopt for a rejected text.
std::optional<SequenceText> PlainRead(SequenceKind kind, std::string text, bool lowercase,
                                      bool extended) {
  SequenceText read;
  // Blanks at the header's end and a byte order mark are not handled here. The random test's texts
  // never have them, as a text that begins with ">" gets no other odd character.
  if (text.starts_with('>')) {
    // Without a line end find_first_of gives npos, and min turns that into the whole text. The
    // line end itself stays in the text and is skipped by the loop.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    read.header = text.substr(0, end);
    text.erase(0, end);
  }
  const bool nucleicAcid = kind != SequenceKind::PROT;
  for (const char c : text) {
    if (c != '\r' && c != '\n') {
      const bool lower = c >= 'a' && c <= 'z';
      read.sequence += nucleicAcid && lowercase && lower ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  // IsValidSequence comes from the program, not from this test, so the comparison is about
  // splitting, joining and upper-casing rather than the table of allowed codes.
  if (nucleicAcid && !IsValidSequence(kind, read.sequence, extended)) {
    return std::nullopt;
  }
  return read;
}

TEST(ReadSequenceText, MatchesThePlainRulesForEveryLengthKindAndSetting) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 engine(29);
  // Lines of one alphabet each, long enough for whole blocks of plain codes, every
  // kind of line end, and in every other text one odd character somewhere.
  const std::string_view alphabets[] = {"ACGT", "ACGU", "ACGTacgt", "acgu", "ACGTN", "NRYKM"};
  const std::string_view lineEnds[] = {"\n", "\r\n", "\r"};
  const std::string_view odd = "UTaNx \xC3>";
  for (std::size_t length = 0; length <= 300; ++length) {
    const std::string_view alphabet = alphabets[length % std::size(alphabets)];
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> lineLength(1, 40);
    std::string text = length % 4 == 0 ? ">h\r\n" : "";
    for (std::size_t i = 0, lineLeft = lineLength(engine); i < length; ++i) {
      text += alphabet[pick(engine)];
      if (--lineLeft == 0) {
        text += lineEnds[i % std::size(lineEnds)];
        lineLeft = lineLength(engine);
      }
    }
    if (length % 2 == 1) {
      // An odd length means at least one code, so size() - 1 cannot wrap around. The odd character
      // walks through the list: length 1 gives "U", 3 gives "T", 15 gives ">" and 17 starts again.
      // It may land on a line end, which then joins two lines or leaves half of a CR LF.
      text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(engine)] =
          odd[length / 2 % odd.size()];
    }
    for (const SequenceKind kind : {SequenceKind::DNA, SequenceKind::RNA, SequenceKind::PROT}) {
      // Two bits cover the four settings: 0 is neither, 1 lowercase, 2 extended, 3 both.
      for (int flags = 0; flags < 4; ++flags) {
        const bool lowercase = (flags & 1) != 0;
        const bool extended = (flags & 2) != 0;
        testing::ScriptedPrompter prompter;
        const SequenceText read = ReadSequenceText(kind, text, lowercase, extended, prompter);
        const std::optional<SequenceText> plain = PlainRead(kind, text, lowercase, extended);
        // ASSERT stops at the first mismatch; with 3,612 reads compared, failures could otherwise
        // flood the output.
        ASSERT_EQ(read.header, plain ? plain->header : "") << text;
        ASSERT_EQ(read.sequence, plain ? plain->sequence : "") << text << " flags " << flags;
        ASSERT_EQ(prompter.asked.size(), plain ? 0U : 1U) << text << " flags " << flags;
      }
    }
  }
}

TEST(ReadSequenceText, ReusesTheRoomItIsGivenAndGivesBackAMuchLargerOne) {
  testing::ScriptedPrompter prompter;
  const std::string text = ">h\n" + std::string(1000, 'A') + "\n" + std::string(1000, 'C') + "\n";
  SequenceText room{"old header", std::string(2000, 'G')};
  // Taken before the move. 2,000 characters are far too many for a small-string buffer, so moving
  // the string hands over its heap block and the address stays comparable.
  const char* roomBytes = room.sequence.data();
  SequenceText read =
      ReadSequenceText(SequenceKind::DNA, text, false, false, prompter, std::move(room));
  EXPECT_EQ(read.header, ">h");
  EXPECT_EQ(read.sequence, std::string(1000, 'A') + std::string(1000, 'C'));
  EXPECT_EQ(read.sequence.data(), roomBytes) << "a room of the sequence's size is reused";

  SequenceText large{"", std::string(100000, 'G')};
  const SequenceText small =
      ReadSequenceText(SequenceKind::DNA, "ACGT", false, false, prompter, std::move(large));
  EXPECT_EQ(small.sequence, "ACGT");
  // Otherwise 100,000 bytes of room for 4 codes would stay allocated as long as the result lives.
  EXPECT_LT(small.sequence.capacity(), 1000U) << "a room far too large is not kept";
}

}  // namespace
}  // namespace helixia
