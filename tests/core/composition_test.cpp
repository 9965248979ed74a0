// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/composition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/transcription.h"

namespace helixia {
namespace {

// Checks the molecular weight range of a DNA strand and the base counts behind a composition
// table. Weights are ranges because an extended code stands for several bases: the minimum adds up
// the lightest candidates, the maximum the heaviest. Double-strand figures come from weighing a
// strand and its ReverseComplement separately and adding the two.
constexpr double kCents = 1e-6;

struct WeightCase {
  std::string dna;
  double singleMin, singleMax, doubleMin, doubleMax;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.dna; }

class MolecularWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(MolecularWeightTest, SingleAndDoubleStrandRanges) {
  const WeightCase& c = GetParam();
  const WeightRange single = MolecularWeight(c.dna);
  const WeightRange complement = MolecularWeight(ReverseComplement(c.dna));
  EXPECT_NEAR(single.minimum, c.singleMin, kCents);
  EXPECT_NEAR(single.maximum, c.singleMax, kCents);
  // The two minima are chosen independently. For "M" the strand takes C, 289.18 + 17.01 = 306.19,
  // and its complement K takes T, 304.2 + 17.01 = 321.21, together 627.40.
  EXPECT_NEAR(single.minimum + complement.minimum, c.doubleMin, kCents);
  EXPECT_NEAR(single.maximum + complement.maximum, c.doubleMax, kCents);
}

// A strand weighs 17.01 more than its bases, once per strand, which is why the empty one gives
// 17.01 single and 34.02 double.
INSTANTIATE_TEST_SUITE_P(Cases, MolecularWeightTest,
                         ::testing::Values(WeightCase{"A", 330.22, 330.22, 651.43, 651.43},
                                           WeightCase{"ACGT", 1252.81, 1252.81, 2505.62, 2505.62},
                                           WeightCase{"N", 306.19, 346.22, 612.38, 692.44},
                                           WeightCase{"M", 306.19, 330.22, 627.40, 676.44},
                                           WeightCase{"ACGTRYN", 2144.38, 2215.43, 4288.76,
                                                      4430.86},
                                           WeightCase{"", 17.01, 17.01, 34.02, 34.02}));

TEST(NucleotideWeight, LightestAndHeaviestBaseOfEveryCode) {
  // Written from the four base weights: A 313.21, C 289.18, G 329.21, T 304.2.
  const struct {
    char code;
    double lightest, heaviest;
  } rows[] = {{'A', 313.21, 313.21}, {'C', 289.18, 289.18}, {'G', 329.21, 329.21},
              {'T', 304.2, 304.2},   {'M', 289.18, 313.21}, {'R', 313.21, 329.21},
              {'W', 304.2, 313.21},  {'S', 289.18, 329.21}, {'Y', 289.18, 304.2},
              {'K', 304.2, 329.21},  {'V', 289.18, 329.21}, {'H', 289.18, 313.21},
              {'D', 304.2, 329.21},  {'B', 289.18, 329.21}, {'N', 289.18, 329.21}};
  for (const auto& row : rows) {
    const WeightRange weight = NucleotideWeight(row.code);
    // Exact equality works because the result must be one of the four base weights itself, not a
    // sum that could round.
    EXPECT_EQ(weight.minimum, row.lightest) << row.code;
    EXPECT_EQ(weight.maximum, row.heaviest) << row.code;
  }
}

TEST(CountBases, MixedExtendedCodes) {
  const BaseComposition result = CountBases("ACGTRYN");
  EXPECT_EQ(result.length, 7);
  const std::string codes = "ACGT?";
  // R, Y and N share the last column, yet R still counts as a purine and Y as a pyrimidine below;
  // N alone is left to the others.
  const int counts[] = {1, 1, 1, 1, 3};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(result.composition[i].Code, codes[i]);
    EXPECT_EQ(result.composition[i].Count, counts[i]);
    EXPECT_DOUBLE_EQ(result.composition[i].Percent, counts[i] / 7.0 * 100.0);
  }
  EXPECT_EQ(result.purines, 3);
  EXPECT_EQ(result.pyrimidines, 3);
  EXPECT_EQ(result.others, 1);
  EXPECT_DOUBLE_EQ(result.gcPercent, 2.0 / 7.0 * 100.0);
}

TEST(CountBases, StandardBasesOnlyLeaveNoOthersAndSharesAddUp) {
  const BaseComposition result = CountBases("AAAACCGTTTGSA");
  EXPECT_EQ(result.composition[0].Count, 5);
  EXPECT_EQ(result.composition[4].Count, 1);  // S
  EXPECT_EQ(result.others, 1);
  EXPECT_EQ(result.purines + result.pyrimidines + result.others, result.length);
  double total = 0;
  for (const TBaseCount& column : result.composition) {
    total += column.Percent;
  }
  EXPECT_NEAR(total, 100.0, 1e-9);
  // Two C, two G and the S make five: S stands for C or G, so it adds to the GC share although its
  // column is "?".
  EXPECT_DOUBLE_EQ(result.gcPercent, 5.0 / 13.0 * 100.0);

  const BaseComposition standard = CountBases("ACGTTA");
  EXPECT_EQ(standard.composition[4].Count, 0);
  EXPECT_EQ(standard.others, 0);
  const WeightRange weight = MolecularWeight("ACGTTA");
  EXPECT_EQ(weight.minimum, weight.maximum);
}

TEST(CountBases, EmptySequenceCountsNothing) {
  const BaseComposition result = CountBases("");
  EXPECT_EQ(result.length, 0);
  EXPECT_EQ(result.composition[4].Count, 0);
  // A plain division by the zero length would give NaN, which fails this comparison.
  EXPECT_EQ(result.composition[0].Percent, 0.0);
  EXPECT_EQ(result.gcPercent, 0.0);
}

}  // namespace
}  // namespace helixia
