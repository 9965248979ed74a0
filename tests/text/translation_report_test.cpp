// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/translation_report.h"

#include <gtest/gtest.h>

#include <ostream>

namespace helixia {
namespace {

// Checks the four report lines that describe a finished translation: where it began and ended, a
// blank line, the translated RNA length and the polypeptide length. Each case feeds a ready result
// and its settings to TranslationReport, so no translation runs here. The settings decide the
// wording, and the positions and the text decide the counts.
struct ReportCase {
  const char* name;
  TranslationResult result;
  TranslationSettings settings;
  std::string first;
  // Both counts are text, because the report's padding is part of what is compared: " 4" beside
  // "12" and " 5" beside "300" have a leading space, "2" beside "9" has none.
  std::string translated;
  std::string polypeptide;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class TranslationReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(TranslationReportTest, NamesWhereItBeganAndEndedAndTheLengths) {
  const ReportCase& c = GetParam();
  const std::array<std::string, 4> report = TranslationReport(c.result, c.settings);
  EXPECT_EQ(report[0], c.first);
  EXPECT_EQ(report[1], "");
  EXPECT_EQ(report[2], "Translated RNA length = " + c.translated + " nucleotides.");
  EXPECT_EQ(report[3], "Polypeptide length    = " + c.polypeptide + " amino acids.");
}

// With a stop codon the end is that codon's first base, so 1 to 7 is 6 nucleotides. With "END" it
// is the last base, counted in: 2 to 12 is 11 bases, of which three codons use 9 and 2 are left
// over. "_" takes up a codon but is no amino acid, so "MA_" counts 2, and 95 of them with five K
// count 5; X does count.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationReportTest,
    ::testing::Values(
        ReportCase{"start and stop codon",
                   {"MA", 1, 7, "UAA"},
                   {true, true, 1},
                   "Nucleic acid translated from start codon AUG at position 1 to stop codon UAA "
                   "at position 7.",
                   "6",
                   "2"},
        ReportCase{"frame 2, two bases left over",
                   {"MA_", 2, 12, "END"},
                   {false, false, 2},
                   "Nucleic acid translated from sequence begin at position 2 (not considering "
                   "start codon) to sequence end (not considering stop codons), ignoring the last "
                   "2 bases.",
                   "9",
                   "2"},
        ReportCase{"frame 1, whole codons",
                   {"DGLR", 1, 12, "END"},
                   {false, false, 1},
                   "Nucleic acid translated from sequence begin (not considering start codon) to "
                   "sequence end (not considering stop codons).",
                   "12",
                   " 4"},
        ReportCase{"stop setting, none found, one base left",
                   {"MA", 3, 9, "END"},
                   {true, true, 1},
                   "Nucleic acid translated from start codon AUG at position 3 to sequence end (no "
                   "stop codon found), ignoring the last base.",
                   "6",
                   "2"},
        ReportCase{"frame 3 to a stop codon",
                   {"G", 3, 6, "UGA"},
                   {false, true, 3},
                   "Nucleic acid translated from sequence begin at position 3 (not considering "
                   "start codon) to stop codon UGA at position 6.",
                   "3",
                   "1"},
        ReportCase{"stop markers are not counted",
                   {std::string(95, '_') + "KKKKK", 1, 300, "END"},
                   {false, false, 1},
                   "Nucleic acid translated from sequence begin (not considering start codon) to "
                   "sequence end (not considering stop codons).",
                   "300",
                   " 5"},
        ReportCase{"X codons are counted",
                   {"XXX", 1, 9, "END"},
                   {false, false, 1},
                   "Nucleic acid translated from sequence begin (not considering start codon) to "
                   "sequence end (not considering stop codons).",
                   "9",
                   "3"}));

}  // namespace
}  // namespace helixia
