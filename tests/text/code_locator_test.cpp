// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_locator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/motif_search.h"
#include "scripted_prompter.h"
#include "text/sequence_reader.h"
#include "text/text_bytes.h"

namespace helixia {
namespace {

// Texts in every layout the reader takes, each with the sequence it reads.
const std::vector<std::string> kLayouts = {
    "",
    ">header only",
    "ACGT",
    ">h\nACGT",
    ">h\r\nAC\r\nGT\r\n",
    ">h\rAC\rGT",
    std::string(kUtf8ByteOrderMark) + ">h\nAC\n\nGT",
    std::string(kUtf8ByteOrderMark) + "ACGT",
    "AC\n\r\n\r\rGT\n",
    "\n\nA\r\n",
    ">h\xC3\xA9\r\n\r\nA\rCG\n\r\nT",
};

TEST(CodeLocator, EveryCodeMapsToItsByteInEveryLayout) {
  for (const std::string& text : kLayouts) {
    testing::ScriptedPrompter prompter;
    // Polypeptide text is never rejected, so the reader asks nothing. The prompter has no answers
    // scripted and would fail the test on a question.
    const std::string sequence =
        ReadSequenceText(SequenceKind::PROT, text, false, false, prompter).sequence;
    CodeLocator ascending(text);
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
      offsets.push_back(ascending.OffsetOf(k));
      // Asserted, not expected, because the next line indexes the text with this offset.
      ASSERT_LT(offsets.back(), text.size()) << text;
      EXPECT_EQ(text[offsets.back()], sequence[k]) << text << " code " << k;
      if (k > 0) {
        // Equal neighbouring letters would hide a repeated offset from the comparison above, so
        // the offsets must also rise.
        EXPECT_GT(offsets[k], offsets[k - 1]) << text;
      }
    }
    // One past the last code is the end of the text, behind any trailing breaks: 5 for
    // "\n\nA\r\n", not 3.
    EXPECT_EQ(ascending.OffsetOf(sequence.size()), text.size()) << text;
    // A second locator is asked from the last code down, so answers must not depend on the order
    // of the calls.
    CodeLocator descending(text);
    // Testing before decrementing lets the unsigned index reach 0 and skips an empty sequence.
    for (std::size_t k = sequence.size(); k-- > 0;) {
      EXPECT_EQ(descending.OffsetOf(k), offsets[k]) << text << " code " << k;
    }
  }
}

TEST(CodeLocator, OffsetsAfterAHeaderAndCrLfBreaks) {
  CodeLocator locator(">h\r\nAC\r\nGT");
  EXPECT_EQ(locator.OffsetOf(0), 4U);
  EXPECT_EQ(locator.OffsetOf(1), 5U);
  EXPECT_EQ(locator.OffsetOf(2), 8U);
  EXPECT_EQ(locator.OffsetOf(3), 9U);
  EXPECT_EQ(locator.OffsetOf(4), 10U);
  // An index far beyond the codes is held at the text's size.
  EXPECT_EQ(locator.OffsetOf(40), 10U);
}

TEST(CodeLocator, SpanCoversTheLineBreaksInsideIt) {
  const std::string text = ">h\nACG\nTAC";
  CodeLocator locator(text);
  // Codes 2 to 4 stand at 5, 7 and 8, so the span ends at 9 and takes in the break at 6.
  EXPECT_EQ(locator.SpanOf(2, 3), (TextSpan{5, 9}));
  EXPECT_EQ(locator.SpanOf(0, 3), (TextSpan{3, 6}));
  EXPECT_EQ(locator.SpanOf(4, 0), (TextSpan{8, 8}));
  EXPECT_EQ(locator.SpanOf(6, 1), (TextSpan{text.size(), text.size()}));
}

TEST(CodeLocator, MatchAcrossLineBreaksIsSelectedWhole) {
  const std::string text = ">lambda\nGGAA\r\nTTCC";
  testing::ScriptedPrompter prompter;
  const SequenceText read = ReadSequenceText(SequenceKind::DNA, text, true, false, prompter);
  const MotifSearchResult found =
      FindMotif(SequenceKind::DNA, read.sequence, "gaattc", {.bothStrands = true});
  ASSERT_EQ(found.matches.Count(), 1U);
  const MotifMatch match = *found.matches.NextFrom(0);
  // GAATTC is its own reverse complement, so the two strands give one match, not two.
  EXPECT_EQ(match.strand, Strand::Both);
  CodeLocator locator(text);
  EXPECT_EQ(locator.SpanOf(match.start, match.length), (TextSpan{9, 17}));
}

}  // namespace
}  // namespace helixia
