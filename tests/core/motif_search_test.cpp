// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motif_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/transcription.h"

namespace helixia {

// Checks motif search in base and amino acid sequences, on one strand or both, and the queries
// that step through its matches. Tables of small cases run through FindMotif, and AllMatches walks
// the result with NextFrom so that whole lists can be compared. Random and very long sequences
// follow, where the expected list comes from a slow position-by-position search written here.
// Starts count along the given sequence for both strands, and a place matched on both appears
// once, as Both.
void PrintTo(const MotifMatch& m, std::ostream* os) {
  // The strand's numeric value is the index here, so these words must stay in the order of the
  // enumerators.
  const char* strands[] = {"forward", "reverse", "both"};
  *os << m.start << "+" << m.length << " " << strands[static_cast<int>(m.strand)];
}

namespace {

std::vector<MotifMatch> AllMatches(const MotifMatches& matches) {
  std::vector<MotifMatch> all;
  // Stepping by one from the last start, not by the match length, keeps overlapping matches. It
  // loses none because a start holds at most one match, and the walk ends when NextFrom returns no
  // value.
  for (auto match = matches.NextFrom(0); match; match = matches.NextFrom(match->start + 1)) {
    all.push_back(*match);
  }
  return all;
}

// These three shorten the expected lists; a reverse match is still given by its leftmost place in
// the forward sequence.
MotifMatch F(std::size_t start, std::size_t length) { return {start, length, Strand::Forward}; }
MotifMatch R(std::size_t start, std::size_t length) { return {start, length, Strand::Reverse}; }
MotifMatch B(std::size_t start, std::size_t length) { return {start, length, Strand::Both}; }

constexpr SequenceKind DNA = SequenceKind::DNA;
constexpr SequenceKind RNA = SequenceKind::RNA;
constexpr SequenceKind PROT = SequenceKind::PROT;
// Relies on the default options meaning the forward strand and one-letter display.
constexpr MotifOptions kOneStrand{};
constexpr MotifOptions kBothStrands{.bothStrands = true};
constexpr MotifOptions kThreeLetter{.threeLetter = true};

struct FindCase {
  const char* name;
  SequenceKind kind;
  std::string sequence;
  std::string motif;
  MotifOptions options;
  // Must be listed by ascending start, the order in which AllMatches collects them.
  std::vector<MotifMatch> matches;
  // A string rather than a char, since a refused non-ASCII character is reported with all its
  // UTF-8 bytes. Empty means the motif was accepted.
  std::string invalidCode;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindMotifTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindMotifTest, FindsEveryMatchOrNamesTheBadCode) {
  const FindCase& c = GetParam();
  const MotifSearchResult result = FindMotif(c.kind, c.sequence, c.motif, c.options);
  EXPECT_EQ(result.invalidCode, c.invalidCode);
  EXPECT_EQ(AllMatches(result.matches), c.matches);
  // Count is compared on its own, as it could disagree with the walk through NextFrom. For a
  // refused motif both must show no matches.
  EXPECT_EQ(result.matches.Count(), c.matches.size());
}

// A 70-base motif, longer than one word of the matcher's state.
const std::string kLongMotif =
    "GATTACAGATTACACCGGTTAACCGGTTAAGCGCGCATATATCGATCGATTTTAAAACCCCGGGGTACGT";

// A motif code matches when it covers all the bases of the sequence code: in "ACGTRN", R matches
// A, G and R but not N. The reverse strand is found through the motif's reverse complement: CCW
// becomes WGG, which fits AGG at place 2 of CCAGG. AN becomes NT, and both forms fit "AT", hence
// one Both match. In the long case, two leading bases, 70 motif bases and one G put the reverse
// match at 73.
INSTANTIATE_TEST_SUITE_P(
    Bases, FindMotifTest,
    ::testing::Values(
        FindCase{"motif code matches the bases it stands for",
                 DNA,
                 "ACGTRN",
                 "R",
                 kOneStrand,
                 {F(0, 1), F(2, 1), F(4, 1)},
                 ""},
        FindCase{"sequence code matched only by a code covering it",
                 DNA,
                 "ARNY",
                 "V",
                 kOneStrand,
                 {F(0, 1), F(1, 1)},
                 ""},
        FindCase{"N in the sequence matches only N", DNA, "NAN", "NA", kOneStrand, {F(0, 2)}, ""},
        FindCase{"N in the motif matches every code",
                 DNA,
                 "ARN",
                 "N",
                 kOneStrand,
                 {F(0, 1), F(1, 1), F(2, 1)},
                 ""},
        FindCase{"T motif in RNA", RNA, "ACGU", "T", kOneStrand, {F(3, 1)}, ""},
        FindCase{"U motif in DNA", DNA, "ACGT", "u", kOneStrand, {F(3, 1)}, ""},
        FindCase{"DNA motif in RNA", RNA, "CGAAUUC", "GAATTC", kOneStrand, {F(1, 6)}, ""},
        FindCase{"case never matters", DNA, "gaAttC", "GAatTC", kOneStrand, {F(0, 6)}, ""},
        FindCase{"one strand only", DNA, "GATATC", "GAT", kOneStrand, {F(0, 3)}, ""},
        FindCase{"reverse complement at its own place",
                 DNA,
                 "GATATC",
                 "GAT",
                 kBothStrands,
                 {F(0, 3), R(3, 3)},
                 ""},
        FindCase{"reverse strand with IUPAC codes",
                 DNA,
                 "CCAGG",
                 "CCW",
                 kBothStrands,
                 {F(0, 3), R(2, 3)},
                 ""},
        FindCase{"palindromic site counted once",
                 DNA,
                 "GAATTCAGAATTC",
                 "GAATTC",
                 kBothStrands,
                 {B(0, 6), B(7, 6)},
                 ""},
        FindCase{"both strands meet at one place", DNA, "AT", "AN", kBothStrands, {B(0, 2)}, ""},
        FindCase{"overlapping matches all count",
                 DNA,
                 "AAAA",
                 "AA",
                 kOneStrand,
                 {F(0, 2), F(1, 2), F(2, 2)},
                 ""},
        FindCase{"overlapping on both strands",
                 DNA,
                 "AAATTT",
                 "AA",
                 kBothStrands,
                 {F(0, 2), F(1, 2), R(3, 2), R(4, 2)},
                 ""},
        FindCase{"motif longer than the sequence", DNA, "ACG", "ACGT", kBothStrands, {}, ""},
        FindCase{"motif as long as the sequence", DNA, "ACGT", "ACGT", kBothStrands, {B(0, 4)}, ""},
        FindCase{"empty motif", DNA, "ACGT", "", kBothStrands, {}, ""},
        FindCase{"empty sequence", RNA, "", "A", kBothStrands, {}, ""},
        FindCase{"long motif on both strands",
                 DNA,
                 "CC" + kLongMotif + "G" + ReverseComplement(kLongMotif) + "A",
                 kLongMotif,
                 kBothStrands,
                 {F(2, 70), R(73, 70)},
                 ""},
        FindCase{"long motif with codes of several bases",
                 DNA,
                 "T" + kLongMotif,
                 "NNNN" + kLongMotif.substr(4, 60) + "RYNNNN",
                 kOneStrand,
                 {F(1, 70)},
                 ""},
        FindCase{"letter that is no base code", DNA, "ACGT", "GAXTC", kBothStrands, {}, "X"},
        FindCase{"space in the motif", RNA, "ACGU", "GA UC", kOneStrand, {}, " "},
        FindCase{"non-ASCII character named whole",
                 DNA,
                 "ACGT",
                 "AC\xC3\xA9",
                 kOneStrand,
                 {},
                 "\xC3\xA9"},
        FindCase{"first bad code named", DNA, "ACGT", "A-*", kOneStrand, {}, "-"}));

// In three-letter display a residue takes three characters, so residues 4 and 5 of
// MetAlaLys___MetAla give start 12 and length 6. A motif is read as whole names when it splits
// into them, and as letters otherwise: "ala" is one alanine, not A, L, A, while "K___" becomes K
// and three stops and finds nothing. X covers amino acids but not the stop. An X in the sequence
// needs an X in the motif.
INSTANTIATE_TEST_SUITE_P(
    AminoAcids, FindMotifTest,
    ::testing::Values(
        FindCase{"letters", PROT, "MKVLA_MK", "MK", kOneStrand, {F(0, 2), F(6, 2)}, ""},
        FindCase{"X matches any amino acid but not the stop",
                 PROT,
                 "MKW_",
                 "X",
                 kOneStrand,
                 {F(0, 1), F(1, 1), F(2, 1)},
                 ""},
        FindCase{"X in the sequence matched only by X",
                 PROT,
                 "MXKMAK",
                 "MXK",
                 kOneStrand,
                 {F(0, 3), F(3, 3)},
                 ""},
        FindCase{
            "a letter does not match X in the sequence", PROT, "MXK", "MAK", kOneStrand, {}, ""},
        FindCase{"stop", PROT, "MA_MA_", "a_", kOneStrand, {F(1, 2), F(4, 2)}, ""},
        FindCase{
            "B and Z stand for two amino acids", PROT, "DNBEQZ", "BZ", kOneStrand, {F(2, 2)}, ""},
        FindCase{"B covers D, N and itself",
                 PROT,
                 "DNBE",
                 "B",
                 kOneStrand,
                 {F(0, 1), F(1, 1), F(2, 1)},
                 ""},
        FindCase{"lowercase polypeptide", PROT, "mkv", "MK", kOneStrand, {F(0, 2)}, ""},
        FindCase{"a character that is no code matches nothing",
                 PROT,
                 "M K",
                 "X",
                 kOneStrand,
                 {F(0, 1), F(2, 1)},
                 ""},
        FindCase{"no reverse strand", PROT, "AT", "AN", kBothStrands, {}, ""},
        FindCase{"letter that is no amino acid", PROT, "MKV", "MJ", kOneStrand, {}, "J"},
        FindCase{"asterisk is not the stop", PROT, "MK_", "K*", kOneStrand, {}, "*"},
        FindCase{"three-letter sequence, one-letter motif",
                 PROT,
                 "MetAlaLys___MetAla",
                 "MA",
                 kThreeLetter,
                 {F(0, 6), F(12, 6)},
                 ""},
        FindCase{"three-letter motif",
                 PROT,
                 "MetAlaLys___MetAla",
                 "MetAla",
                 kThreeLetter,
                 {F(0, 6), F(12, 6)},
                 ""},
        FindCase{"three-letter motif in capitals",
                 PROT,
                 "MetAlaLys___MetAla",
                 "ALALYS",
                 kThreeLetter,
                 {F(3, 6)},
                 ""},
        FindCase{"whole names win over letters",
                 PROT,
                 "MetAlaLeuAla",
                 "ala",
                 kThreeLetter,
                 {F(3, 3), F(9, 3)},
                 ""},
        FindCase{"stop in both forms", PROT, "MetAlaLys___", "K___", kThreeLetter, {}, ""},
        FindCase{"stop as a letter", PROT, "MetAlaLys___", "K_", kThreeLetter, {F(6, 6)}, ""},
        FindCase{"three-letter stop", PROT, "MetAlaLys___", "Lys___", kThreeLetter, {F(6, 6)}, ""},
        FindCase{"a group that is no name matches nothing",
                 PROT,
                 "Met???XxxLys",
                 "X",
                 kThreeLetter,
                 {F(0, 3), F(6, 3), F(9, 3)},
                 ""},
        FindCase{"Xxx matched only by X", PROT, "MetXxxLys", "MetAla", kThreeLetter, {}, ""},
        FindCase{
            "incomplete last group left out", PROT, "MetAlaLy", "A", kThreeLetter, {F(3, 3)}, ""},
        FindCase{
            "three-letter display, bad letter", PROT, "MetAla", "Jxx", kThreeLetter, {}, "J"}));

TEST(MotifMatches, AnswersInCharactersOfTheThreeLetterSequence) {
  const MotifSearchResult result = FindMotif(PROT, "MetAlaLys___MetAla", "MA", kThreeLetter);
  const MotifMatches& matches = result.matches;
  // The matches cover characters 0 to 5 and 12 to 17. NextFrom includes a match starting at the
  // given place but not one already under way, so 1 skips ahead to 12.
  EXPECT_EQ(matches.NextFrom(1), F(12, 6));
  EXPECT_EQ(matches.NextFrom(13), std::nullopt);
  // LastBefore and CountBefore leave out a match starting exactly at the given place: 12 still
  // answers with the first match, 13 with the second.
  EXPECT_EQ(matches.LastBefore(12), F(0, 6));
  EXPECT_EQ(matches.LastBefore(13), F(12, 6));
  EXPECT_EQ(matches.LastBefore(0), std::nullopt);
  EXPECT_EQ(matches.CountBefore(12), 1U);
  EXPECT_EQ(matches.CountBefore(13), 2U);
  // The range is half-open: 5 is the last character of the first match and 12 the first of the
  // second. From 6 up to 12 lies the gap between them.
  EXPECT_EQ(matches.Overlapping(5, 13), (std::vector{F(0, 6), F(12, 6)}));
  EXPECT_EQ(matches.Overlapping(6, 12), std::vector<MotifMatch>{});
}

// The plain definition, position by position, for sequences and motifs in DNA codes.
std::string BasesOf(char code) {
  // Expects uppercase DNA codes. N is served by the default branch, and so is anything else not
  // listed.
  switch (code) {
    case 'A':
      return "A";
    case 'C':
      return "C";
    case 'G':
      return "G";
    case 'T':
      return "T";
    case 'M':
      return "AC";
    case 'R':
      return "AG";
    case 'W':
      return "AT";
    case 'S':
      return "CG";
    case 'Y':
      return "CT";
    case 'K':
      return "GT";
    case 'V':
      return "ACG";
    case 'H':
      return "ACT";
    case 'D':
      return "AGT";
    case 'B':
      return "CGT";
    default:
      return "ACGT";
  }
}

// The caller must ensure that start plus the motif's length stays within the sequence, as nothing
// is checked here. An empty motif matches.
bool PlainMatchAt(const std::string& sequence, const std::string& motif, std::size_t start) {
  for (std::size_t j = 0; j < motif.size(); ++j) {
    const std::string covered = BasesOf(motif[j]);
    for (const char base : BasesOf(sequence[start + j])) {
      // One uncovered base is enough to refuse. Motif V against R passes, since A and G both lie
      // in ACG; V against N fails on T.
      if (covered.find(base) == std::string::npos) {
        return false;
      }
    }
  }
  return true;
}

std::vector<MotifMatch> PlainMatches(const std::string& sequence, const std::string& motif) {
  std::vector<MotifMatch> matches;
  // Looking for the reverse complement in the unchanged sequence keeps reverse matches in forward
  // places.
  const std::string reverse = ReverseComplement(motif);
  // Adding on the left avoids the unsigned wrap that subtracting a longer motif from the sequence
  // size would cause.
  for (std::size_t s = 0; s + motif.size() <= sequence.size(); ++s) {
    const bool forward = PlainMatchAt(sequence, motif, s);
    const bool backward = PlainMatchAt(sequence, reverse, s);
    if (forward || backward) {
      matches.push_back({s, motif.size(),
                         forward && backward ? Strand::Both
                         : forward           ? Strand::Forward
                                             : Strand::Reverse});
    }
  }
  return matches;
}

TEST(FindMotif, AgreesWithThePlainDefinitionOnRandomSequences) {
  // A fixed seed makes a failing round repeatable with the same standard library; the
  // distribution's mapping may differ between libraries. That does no harm, since the expected
  // matches are worked out anew from what was drawn.
  std::mt19937 random(19);
  // Needs n of at least 1, since n - 1 would wrap at zero.
  const auto below = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  for (int round = 0; round < 400; ++round) {
    std::string sequence(below(300), 'A');
    for (char& code : sequence) {
      // About one character in eight comes from all fifteen codes, the rest from the four plain
      // bases at the front of the string.
      code = below(8) == 0 ? DNACodes[below(15)] : DNACodes[below(4)];
    }
    // Motifs taken from the sequence and widened here and there, so that they match, and
    // some long enough for several words of state.
    const std::size_t length = round % 4 == 0 ? 60 + below(30) : 1 + below(9);
    // Sequences can be empty or short. Without this skip, the subtraction below would wrap and the
    // substring start could fall past the end.
    if (length > sequence.size()) {
      continue;
    }
    std::string motif = sequence.substr(below(sequence.size() - length + 1), length);
    for (char& code : motif) {
      // N still covers whatever it replaces, but a random code may not, so the copied place can
      // stop matching. The comparison with PlainMatches holds either way.
      code = below(4) == 0 ? 'N' : below(6) == 0 ? DNACodes[below(15)] : code;
    }
    // A motif turned round this way has its copied place on the reverse strand.
    if (round % 2 == 1) {
      motif = ReverseComplement(motif);
    }
    const std::vector<MotifMatch> expected = PlainMatches(sequence, motif);
    const MotifMatches matches = FindMotif(DNA, sequence, motif, kBothStrands).matches;
    // Stops the test at once, because the queries below take this list as the truth.
    ASSERT_EQ(AllMatches(matches), expected) << sequence << " / " << motif;
    ASSERT_EQ(matches.Count(), expected.size());
    for (int query = 0; query < 8; ++query) {
      // Reaches up to one place past the end of the sequence, where there is no next match.
      const std::size_t at = below(sequence.size() + 2);
      std::size_t before = 0;
      // Counts the matches starting before the place, which also makes it the index of the next
      // one. With starts 2 and 7 and a query at 7, it is 1: the next match is at 7 and the last
      // before it at 2.
      while (before < expected.size() && expected[before].start < at) {
        ++before;
      }
      EXPECT_EQ(matches.CountBefore(at), before);
      EXPECT_EQ(matches.NextFrom(at),
                before < expected.size() ? std::optional(expected[before]) : std::nullopt);
      EXPECT_EQ(matches.LastBefore(at),
                before > 0 ? std::optional(expected[before - 1]) : std::nullopt);
      const std::size_t end = at + 1 + below(80);
      std::vector<MotifMatch> overlapping;
      for (const MotifMatch& m : expected) {
        // Both ranges are half-open, so a match ending exactly at the query's first place, or
        // starting at its end, does not overlap. The query range is never empty, as its end is at
        // least one past its start.
        if (m.start < end && m.start + m.length > at) {
          overlapping.push_back(m);
        }
      }
      EXPECT_EQ(matches.Overlapping(at, end), overlapping);
    }
  }
}

TEST(FindMotif, LongSequenceSplitForThreadsLosesNoMatchAtTheSeams) {
  // The search splits a sequence every 2^20 places; matches are set across those seams,
  // of a motif held in one word of state and of one that needs two.
  constexpr std::size_t kSeam = std::size_t{1} << 20;
  std::mt19937 random(20);
  std::string randomBases(2 * kSeam + 5000, 'A');
  for (char& base : randomBases) {
    // Taking the remainder directly is even here, as the generator's 2^32 values divide by four,
    // and it gives the same bases with every standard library.
    base = "ACGT"[random() % 4];
  }
  for (const std::string& motif : {std::string("TTGACA"), kLongMotif}) {
    // A fresh copy, so that matches planted for the first motif do not stay in for the second.
    std::string sequence = randomBases;
    // Apart enough not to overlap: across the first seam, just after it, starting on the
    // last place before the second seam, and well after it.
    const std::size_t length = motif.size();
    // For the six-base motif the first start is 1048571: five bases lie before the seam at 1048576
    // and one after. The third start leaves one base before the second seam and the rest behind
    // it.
    const std::size_t planted[] = {kSeam - length + 1, kSeam + length, 2 * kSeam - 1,
                                   2 * kSeam + 2 * length};
    for (const std::size_t at : planted) {
      // Both motif lengths are even, so the starts are odd, even, odd, even: the two matches
      // across seams lie on the reverse strand and the other two on the forward one. Replacing by
      // an equal length leaves the later places where they were.
      sequence.replace(at, length, at % 2 == 0 ? motif : ReverseComplement(motif));
    }
    const std::string reverse = ReverseComplement(motif);
    std::vector<MotifMatch> expected;
    for (std::size_t s = 0; s + motif.size() <= sequence.size(); ++s) {
      // Plain text comparison is enough, since sequence and motifs hold only the four bases. It
      // also collects chance hits: a given six-base word turns up about once in 4096 places.
      const bool forward = sequence.compare(s, motif.size(), motif) == 0;
      const bool backward = sequence.compare(s, motif.size(), reverse) == 0;
      if (forward || backward) {
        expected.push_back({s, motif.size(),
                            forward && backward ? Strand::Both
                            : forward           ? Strand::Forward
                                                : Strand::Reverse});
      }
    }
    for (const std::size_t at : planted) {
      // Tests the expected list itself, so that the comparison below cannot pass with a planted
      // match absent from both sides.
      EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                              [at](const MotifMatch& m) { return m.start == at; }))
          << motif << " at " << at;
    }
    EXPECT_EQ(AllMatches(FindMotif(DNA, sequence, motif, kBothStrands).matches), expected) << motif;
  }
}

}  // namespace
}  // namespace helixia
