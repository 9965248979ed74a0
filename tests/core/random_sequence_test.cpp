// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/translation.h"
#include "scripted_source.h"

namespace helixia {
namespace {

// Checks random DNA and RNA generation at two levels. A scripted source hands out chosen draws and
// records the bounds asked for, which pins the exact order of draws and the sequence they give. A
// seeded RandomGenerator then drives many calls, whose results are checked for length, allowed
// codes, share of uncertain bases and place of the stop codon, and finally for even distribution.
// The helpers between the tests do the counting; those that read codons expect RNA letters.
std::int64_t CountUncertain(const std::string& sequence) {
  std::int64_t count = 0;
  for (char c : sequence) {
    count += std::string_view("MRWSYKVHDBN").find(c) != std::string_view::npos ? 1 : 0;
  }
  return count;
}

// The frame-1 stop codons of an RNA, by codon number.
std::vector<std::size_t> FrameOneStops(const std::string& rna) {
  std::vector<std::size_t> stops;
  // Steps by whole codons from the first base and ignores one or two bases left at the end.
  for (std::size_t i = 0; i + 3 <= rna.size(); i += 3) {
    if (IsStopCodon(rna.substr(i, 3))) {
      stops.push_back(i / 3);
    }
  }
  return stops;
}

TEST(RandomSequence, ScriptedDrawsGiveTheExactSequenceInTheDocumentedOrder) {
  // len 5: two codons; percentage 100 with N only until the share reaches 100 %.
  // Draws: length, then (roll, code) per base, then the stop codon and its position.
  ScriptedSource source({0, 99, 3, 99, 5, 99, 10, 99, 1, 99, 2, 99, 0, 1, 2});
  const RandomSequenceResult result = RandomSequence(SequenceKind::RNA, 5, 5, 100, true, source);
  EXPECT_EQ(result.header, ">Random RNA sequence");
  // Stop codon position 4 + 2 = 6, lowered to 4: before the second codon.
  EXPECT_EQ(result.sequence, "NNNUAANNA");
  const std::vector<std::uint64_t> expectedBounds = {1,  100, 11, 100, 11, 100, 11, 100,
                                                     11, 100, 11, 100, 4,  4,   3};
  EXPECT_EQ(source.bounds, expectedBounds);
}

TEST(RandomSequence, DiscardsStopCodonCandidatesWholeAndWritesDnaWithT) {
  // Percentage 0: rolls never make an uncertain base. First candidate U A G is a stop.
  ScriptedSource source({0, 50, 3, 50, 0, 50, 2, 50, 3, 50, 3, 50, 3, 0});
  const RandomSequenceResult result = RandomSequence(SequenceKind::DNA, 3, 3, 0, false, source);
  EXPECT_EQ(result.header, ">Random DNA sequence");
  EXPECT_EQ(result.sequence, "TTT");
}

TEST(RandomSequence, MinimumAboveMaximumDrawsTheMinimum) {
  ScriptedSource source;
  const RandomSequenceResult result = RandomSequence(SequenceKind::DNA, 50, 10, 0, false, source);
  // The length is drawn first, and a bound of 1 leaves the minimum as its sole outcome.
  EXPECT_EQ(source.bounds.front(), 1U);
  EXPECT_EQ(result.sequence.size(), 51U);  // round(50 / 3) = 17 codons, no stop codon drawn
}

struct LargestCase {
  std::int32_t minimum;
  std::int32_t maximum;
  // Needs 64 bits, as the last case exceeds the 32-bit range.
  std::int64_t largest;
};

void PrintTo(const LargestCase& c, std::ostream* os) { *os << c.minimum << " to " << c.maximum; }

class LargestRandomLengthTest : public ::testing::TestWithParam<LargestCase> {};

// The whole codons of the longest drawn length and a planted stop codon.
TEST_P(LargestRandomLengthTest, IsTheLongestSequenceTheBoundsCanGive) {
  EXPECT_EQ(LargestRandomLength(GetParam().minimum, GetParam().maximum), GetParam().largest);
}

// The longest drawn length is rounded to the nearest whole codon and three bases are added: 100
// gives 33 codons and 102 bases, 101 gives 34 codons and 105.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LargestRandomLengthTest,
    ::testing::Values(LargestCase{1, 1, 3}, LargestCase{100, 100, 102}, LargestCase{100, 101, 105},
                      LargestCase{50, 10, 54}, LargestCase{1, 268435453, 268435455},
                      LargestCase{1, 268435454, 268435458}, LargestCase{1, 268435456, 268435458},
                      LargestCase{1, std::numeric_limits<std::int32_t>::max(), 2147483649}));

TEST(RandomSequence, LengthsUpToTheLargest32BitValueDrawWithoutOverflow) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  ScriptedSource low({0});
  EXPECT_EQ(DrawRandomLength(low, 1, kLargest), 1);
  ScriptedSource high({std::uint64_t{kLargest} - 1});
  EXPECT_EQ(DrawRandomLength(high, 1, kLargest), kLargest);
  // The bound is the number of possible lengths, maximum minus minimum plus one.
  EXPECT_EQ(high.bounds.front(), std::uint64_t{kLargest});
  ScriptedSource same;
  EXPECT_EQ(DrawRandomLength(same, kLargest, kLargest), kLargest);
  EXPECT_GT(LargestRandomLength(1, kLargest), kMaxRandomLength);
}

TEST(RandomSequence, TinyLengthsGiveNothingOrOneCodonAfterTheStop) {
  RandomGenerator generator(1);
  std::set<std::string> ones;
  for (int i = 0; i < 200; ++i) {
    // Length 1 rounds to no codons at all, which leaves an empty sequence or a lone stop codon.
    ones.insert(RandomSequence(SequenceKind::RNA, 1, 1, 0, false, generator).sequence);
    for (std::int32_t length : {2, 3}) {
      const std::string rna =
          RandomSequence(SequenceKind::RNA, length, length, 0, false, generator).sequence;
      ASSERT_TRUE(rna.size() == 3 || rna.size() == 6) << rna;
      // Lengths 2 and 3 both round to one codon. Six bases mean a stop codon was planted, and it
      // must stand before that codon, not after it.
      if (rna.size() == 6) {
        EXPECT_TRUE(IsStopCodon(rna.substr(0, 3))) << rna;
        EXPECT_FALSE(IsStopCodon(rna.substr(3))) << rna;
      }
    }
  }
  // Equality also demands that all four outcomes turned up within the 200 calls.
  EXPECT_EQ(ones, (std::set<std::string>{"", "UAA", "UAG", "UGA"}));
}

TEST(RandomSequence, PropertiesHoldOverManySeededCalls) {
  RandomGenerator generator(20261221);
  int withStop = 0;
  for (int call = 0; call < 400; ++call) {
    const bool dna = call % 2 == 0;
    // The index adds 0 or 1 to 0, 1 or 2, so it stays within the four percentages; call 5 gives 0
    // + 2, that is 37.
    const std::int32_t percent = std::vector<std::int32_t>{0, 10, 37, 100}[call % 4 / 2 + call % 3];
    const bool unknownOnly = call % 5 == 0;
    const std::int32_t length = 90 + call % 23;
    const RandomSequenceResult result =
        RandomSequence(dna ? SequenceKind::DNA : SequenceKind::RNA, length, length, percent,
                       unknownOnly, generator);
    const std::string& sequence = result.sequence;
    EXPECT_EQ(result.header, dna ? ">Random DNA sequence" : ">Random RNA sequence");
    // Rounds to the nearest codon: 90 and 91 give 90 bases, 92 gives 93.
    const std::size_t codonBases = (static_cast<std::size_t>(length) + 1) / 3 * 3;
    ASSERT_TRUE(sequence.size() == codonBases || sequence.size() == codonBases + 3);
    EXPECT_EQ(sequence.find(dna ? 'U' : 'T'), std::string::npos) << sequence;
    const std::string allowed =
        std::string(dna ? "ACGT" : "ACGU") + (unknownOnly ? "N" : "MRWSYKVHDBN");
    EXPECT_EQ(sequence.find_first_not_of(allowed), std::string::npos) << sequence;
    const std::int64_t uncertain = CountUncertain(sequence);
    // An uncertain base is added only while the share is still below the percentage, so the count
    // without the last one must be below it. At 37 percent of 90 bases the limit is 34, as 100 *
    // 33 < 3330.
    EXPECT_LT(100 * (uncertain - 1), std::int64_t{percent} * length) << sequence;
    if (percent == 0) {
      EXPECT_EQ(uncertain, 0);
    }
    std::string rna = sequence;
    // FrameOneStops looks for stop codons spelled with U, so DNA has to be rewritten first.
    std::replace(rna.begin(), rna.end(), 'T', 'U');
    const std::vector<std::size_t> stops = FrameOneStops(rna);
    ASSERT_LE(stops.size(), 1U) << sequence;
    if (sequence.size() == codonBases + 3) {
      ++withStop;
      ASSERT_EQ(stops.size(), 1U) << sequence;
      const std::size_t codons = codonBases / 3;
      // The index counts the codons before the stop: with 30 codons it runs from 19 to 29.
      EXPECT_GE(stops[0], (2 * codons - 1) / 3) << sequence;  // in the last third
      EXPECT_LT(stops[0], codons) << "a codon must follow the stop codon: " << sequence;
    } else {
      EXPECT_TRUE(stops.empty()) << sequence;
    }
  }
  EXPECT_GT(withStop, 240);  // three calls in four, well clear of chance
  EXPECT_LT(withStop, 360);
}

TEST(RandomSequence, FullShareOfUnknownBasesIsCappedByTheDrawnLength) {
  RandomGenerator generator(3);
  const RandomSequenceResult result =
      RandomSequence(SequenceKind::DNA, 100, 100, 10, false, generator);
  EXPECT_LE(CountUncertain(result.sequence), 10);
  const std::string all = RandomSequence(SequenceKind::RNA, 99, 99, 100, true, generator).sequence;
  // Counts the N's instead of the length, because a planted stop codon may add three bases that
  // are not N.
  EXPECT_EQ(std::count(all.begin(), all.end(), 'N'), 99);
}

// Pearson's statistic of counts against equal shares; with k counts it has k - 1
// degrees of freedom, so its mean is k - 1 and it stays below about 2k by chance.
double ChiSquare(const std::vector<std::int64_t>& counts) {
  std::int64_t total = 0;
  for (const std::int64_t count : counts) {
    total += count;
  }
  // Counts 12 and 8 expect 10 each and give 0.4 + 0.4 = 0.8. If all counts are zero the result is
  // NaN, which fails a less-than check.
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double statistic = 0;
  for (const std::int64_t count : counts) {
    statistic += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) /
                 expected;
  }
  return statistic;
}

// The frame-1 codons of an RNA made of standard bases only, by index 16 b1 + 4 b2 + b3.
std::vector<std::int64_t> StandardCodonCounts(const std::string& rna) {
  std::vector<std::int64_t> counts(64, 0);
  const std::string_view bases = "ACGU";
  for (std::size_t i = 0; i + 3 <= rna.size(); i += 3) {
    const std::size_t b1 = bases.find(rna[i]);
    const std::size_t b2 = bases.find(rna[i + 1]);
    const std::size_t b3 = bases.find(rna[i + 2]);
    if (b1 != std::string_view::npos && b2 != std::string_view::npos &&
        b3 != std::string_view::npos) {
      // AUG lands at 0 + 12 + 2 = 14. Codons holding an uncertain code are left out.
      ++counts[16 * b1 + 4 * b2 + b3];
    }
  }
  return counts;
}

TEST(RandomSequence, TheProgramsGeneratorGivesEveryCodonAndCodeItsEqualShare) {
  RandomGenerator generator(20261222);
  for (const std::int32_t percent : {0, 10}) {
    const std::int32_t length = 900'000;
    const std::string rna =
        RandomSequence(SequenceKind::RNA, length, length, percent, false, generator).sequence;
    std::vector<std::int64_t> codons = StandardCodonCounts(rna);
    // One inserted stop codon at most; without it the 61 others share the rest.
    EXPECT_LE(codons[48] + codons[50] + codons[56], 1) << percent;
    // Erased from the highest index down (UGA, UAG, UAA), so that the lower ones still point at
    // their codons.
    for (const std::size_t stop : {56U, 50U, 48U}) {
      codons.erase(codons.begin() + static_cast<std::ptrdiff_t>(stop));
    }
    EXPECT_LT(ChiSquare(codons), 120.0) << "61 codons, percent " << percent;
    const std::string_view uncertain = "MRWSYKVHDBN";
    std::vector<std::int64_t> codes(uncertain.size(), 0);
    for (const char c : rna) {
      const std::size_t code = uncertain.find(c);
      // A plain base adds 0 to the first counter, which avoids indexing with npos.
      codes[code == std::string_view::npos ? 0 : code] += code == std::string_view::npos ? 0 : 1;
    }
    const std::int64_t uncertainBases = std::accumulate(codes.begin(), codes.end(), 0LL);
    if (percent == 0) {
      EXPECT_EQ(uncertainBases, 0);
      // With no uncertain bases the statistic below would divide by zero.
      continue;
    }
    EXPECT_LT(ChiSquare(codes), 40.0) << "11 uncertain codes";
    // One base in ten until the share reaches 10 %, which it nears but never passes.
    EXPECT_LE(10 * (uncertainBases - 1), length);
    // With 900000 bases this asks for more than 88200 uncertain ones, against a target of 90000.
    EXPECT_GT(10 * uncertainBases, length - length / 50);
  }
}

TEST(RandomGenerator, SmallDrawsAndBitsAreEquallyLikely) {
  RandomGenerator generator(77);
  for (const std::uint64_t bound : {4U, 11U, 100U, 400U, 1000U, 65537U}) {
    std::vector<std::int64_t> counts(bound, 0);
    // Gives an expected count of 200 per value whatever the bound.
    const std::int64_t draws = static_cast<std::int64_t>(bound) * 200;
    for (std::int64_t i = 0; i < draws; ++i) {
      ++counts[generator.Below(bound)];
    }
    // Far beyond chance: about bound + 8 standard deviations.
    EXPECT_LT(ChiSquare(counts), static_cast<double>(bound) + 8 * std::sqrt(2.0 * bound)) << bound;
  }
  std::vector<std::int64_t> sixBits(64, 0);
  for (int i = 0; i < 64 * 500; ++i) {
    ++sixBits[generator.Bits(6)];
  }
  EXPECT_LT(ChiSquare(sixBits), 64 + 8 * std::sqrt(128.0));
}

TEST(RandomGenerator, DrawsStayBelowTheBoundAndReachEveryValue) {
  RandomGenerator generator(5);
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t draw = generator.Below(7);
    ASSERT_LT(draw, 7U);
    seen.insert(draw);
    // A bound of 1 has one possible answer, and asking for it must not disturb the draws around
    // it.
    ASSERT_EQ(generator.Below(1), 0U);
  }
  EXPECT_EQ(seen.size(), 7U);
  constexpr std::uint64_t kWide = std::uint64_t{1} << 40;  // beyond the 32-bit draws
  std::uint64_t largest = 0;
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t draw = generator.Below(kWide);
    ASSERT_LT(draw, kWide);
    largest = std::max(largest, draw);
  }
  // A draw falls at or below this mark about once in sixteen, so a hundred in a row would mean the
  // upper bits are not being filled.
  EXPECT_GT(largest, std::uint64_t{1} << 36);
}

}  // namespace
}  // namespace helixia
