// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/motif_search.h"
#include "text/box_positions.h"

namespace helixia {
namespace {

// Checks that SequenceCodes drops a byte order mark, a first line starting with '>' and all line
// breaks, and keeps other bytes, even blanks and a later '>'. BoxLayout must count the same codes,
// since matches found in the stripped text are mapped back through it.
TEST(SequenceCodes, LeavesOutWhatHoldsNoCodeAndKeepsTheRestAsItStands) {
  struct Case {
    std::string text;
    std::string codes;
  };
  const Case cases[] = {
      {"", ""},
      {"ACGT", "ACGT"},
      {">header ACGT\nacgt\n", "acgt"},
      {"\xEF\xBB\xBF>h\r\nAC\r\nGT\r\n", "ACGT"},
      {"AC\rGT\n\nTT", "ACGTTT"},
      {">only a header", ""},
      {"A C-G\tx\xC3\xA9\n", "A C-G\tx\xC3\xA9"},
      {"AC>GT\n>AA", "AC>GT>AA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SequenceCodes(c.text), c.codes) << c.text;
    EXPECT_EQ(BoxLayout(c.text).Codes(), c.codes.size()) << c.text;
  }
}

// A site split over two lines is found in the codes and selected whole in the text.
TEST(SequenceCodes, MatchAcrossALineBreakMapsBackToTheText) {
  const std::string text = ">lambda\nGGAA\r\nTTCC";
  const MotifSearchResult found =
      FindMotif(SequenceKind::DNA, SequenceCodes(text), "gaattc", {.bothStrands = true});
  ASSERT_EQ(found.matches.Count(), 1U);
  const MotifMatch match = *found.matches.NextFrom(0);
  EXPECT_EQ(match.strand, Strand::Both);
  // The site is codes 1 to 6, at bytes 9 to 16 with CR LF at 12 and 13.
  EXPECT_EQ(BoxLayout(text).TextOf({match.start, match.start + match.length}), (Span{9, 17}));
}

}  // namespace
}  // namespace helixia
