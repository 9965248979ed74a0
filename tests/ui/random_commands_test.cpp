// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>
#include <map>
#include <random>

#include "core/translation.h"
#include "scripted_source.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

// Shared ground for the random sequence tests. A test hands the window a random source, sets the
// length and uncertainty fields directly, clicks a button and compares boxes, fields and the
// bounds the source was asked for.
class RandomCommands : public WindowTest {
 protected:
  // Fills every box and field, so that what a command leaves alone can be seen.
  void FillWindow() {
    Paste("edDNA", ">old\nACGT");
    // The focus leaves edDNA right after the paste. sHeader and sDNA are not assigned in this
    // method, yet the tests count on ">old" and "ACGT" in them, so keep the paste and the focus
    // change together and in this order.
    Box("edTranslation").setFocus();
    Fill("edRNA", "ACGU");
    Fill("edProtein", "MA");
    Fill("edTranslation", "report");
    window.sRNA = "ACGU";
    window.sProtein = "MA";
  }
};

// Two codons, a stop codon and its place; what each draw means depends on the settings.
const std::deque<std::uint64_t> kTwoCodons = {0, 99, 1, 99, 2, 10, 3, 99, 0, 50, 3, 50, 2, 2, 1};

struct RandomCase {
  const char* name;
  bool extended;
  std::int32_t uncertain;
  bool unknownOnly;
  const char* button;
  // The expected bases without the header. The nine bases fit on one line, so the same string is
  // compared with the window's field as well.
  std::string box;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class RandomButton : public RandomCommands, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomButton, FillsItsBoxWithTheDrawnSequenceUnderTheRandomHeader) {
  const RandomCase& c = GetParam();
  FillWindow();
  ScriptedSource source(kTwoCodons);
  // The window draws from this very object, so the bounds it asks for can be read back from it
  // below.
  window.UseRandomSource(source);
  // Equal limits fix the length at 6 bases, which is two codons; the stop codon brings the result
  // to 9.
  window.iRandomMin = 6;
  window.iRandomMax = 6;
  window.iUncertain = c.uncertain;
  window.bUnknownOnly = c.unknownOnly;
  if (c.extended) {
    Trigger("mSettingsExtended");
  }
  Click(c.button);

  const bool dna = std::string(c.button) == "btRandomDNA";
  const std::string header = dna ? ">Random DNA sequence" : ">Random RNA sequence";
  EXPECT_EQ(Text(dna ? "edDNA" : "edRNA"), header + "\n" + c.box);
  // The other sequence box is emptied although its field keeps the value from FillWindow, as
  // checked further down.
  EXPECT_EQ(Text(dna ? "edRNA" : "edDNA"), "");
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_EQ(Text("edTranslation"), "");
  EXPECT_EQ(Caption(), header.substr(1));
  EXPECT_EQ(window.sHeader, header);
  EXPECT_EQ(dna ? window.sDNA : window.sRNA, c.box);
  EXPECT_EQ(dna ? window.sRNA : window.sDNA, dna ? "ACGU" : "ACGT") << "the other field stays";
  EXPECT_EQ(window.sProtein, "MA");
  // The bound is maximum - minimum + 1, here 6 - 6 + 1 = 1.
  EXPECT_EQ(source.bounds.front(), 1U) << "minimum 6 to maximum 6";
  EXPECT_EQ(window.iUncertain, c.uncertain) << "the setting itself is kept";
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Read the results as codons: CGT TAG ATG is a stop codon between two drawn ones. At 100 percent
// it becomes RWS TAG MSW: uncertain codes replace drawn bases but leave the stop codon whole.
INSTANTIATE_TEST_SUITE_P(
    Settings, RandomButton,
    ::testing::Values(
        RandomCase{"standard bases only while extended codes are off", false, 10, false,
                   "btRandomDNA", "CGTTAGATG"},
        RandomCase{"extended codes at 10 percent", true, 10, false, "btRandomDNA", "RGTTAGATG"},
        RandomCase{"unknown bases only", true, 10, true, "btRandomDNA", "NGTTAGATG"},
        RandomCase{"unknown only counts for nothing at 0 percent", true, 0, true, "btRandomDNA",
                   "CGTTAGATG"},
        RandomCase{"every base uncertain at 100 percent", true, 100, false, "btRandomDNA",
                   "RWSTAGMSW"},
        RandomCase{"RNA keeps U", false, 10, false, "btRandomRNA", "CGUUAGAUG"},
        RandomCase{"RNA with unknown bases", true, 100, true, "btRandomRNA", "NNNUAGNNN"}));

TEST_F(RandomCommands, ShowsTheSequenceWithTheCodesPerLineSetting) {
  ScriptedSource source;  // all draws 0: length 100, every base A, no stop codon
  window.UseRandomSource(source);
  Click("btRandomDNA");
  EXPECT_EQ(source.bounds.front(), 401U) << "lengths 100 to 500";
  // A length of 100 gives 33 whole codons, so 99 bases, split into a line of 72 and a line of 27.
  EXPECT_EQ(Text("edDNA"),
            ">Random DNA sequence\n" + std::string(72, 'A') + "\n" + std::string(27, 'A'));
  // Zero codes per line turns line breaking off, so the 99 bases stand on one line.
  window.iCodesPerLine = 0;
  Click("btRandomRNA");
  EXPECT_EQ(Text("edRNA"), ">Random RNA sequence\n" + std::string(99, 'A'));
  EXPECT_EQ(Text("edDNA"), "");
}

struct TooLongCase {
  const char* name;
  std::int32_t minimum;
  std::int32_t maximum;
};

void PrintTo(const TooLongCase& c, std::ostream* os) { *os << c.name; }

class TooLongRandom : public RandomCommands, public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(TooLongRandom, IsRefusedBeforeAnythingIsDrawnOrChanged) {
  FillWindow();
  const std::string caption = Caption();
  ScriptedSource source;
  window.UseRandomSource(source);
  window.iRandomMin = GetParam().minimum;
  window.iRandomMax = GetParam().maximum;
  for (const char* button : {"btRandomDNA", "btRandomRNA"}) {
    // Cleared for each button, so that the second click has to bring its own warning.
    dialogs.shown.clear();
    Click(button);
    EXPECT_EQ(dialogs.Messages(),
              std::vector<std::string>{
                  "Random sequence|A random sequence can be at most 268435456 bases long. Please "
                  "lower the lengths in \"Random sequence properties...\".|warning"});
  }
  // The same source served both clicks, so this covers DNA and RNA together.
  EXPECT_TRUE(source.bounds.empty()) << "nothing was drawn";
  EXPECT_EQ(Text("edDNA"), ">old\nACGT");
  EXPECT_EQ(Text("edRNA"), "ACGU");
  EXPECT_EQ(Text("edProtein"), "MA");
  EXPECT_EQ(Text("edTranslation"), "report");
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(window.sHeader, ">old");
  EXPECT_EQ(window.sDNA, "ACGT");
  EXPECT_EQ(window.sRNA, "ACGU");
}

// The check counts the finished length, not the entered one. 268435454 bases round to 89478485
// codons, or 268435455 bases, and the stop codon makes 268435458, which is over 268435456. The
// minimum counts too, since it is what gets drawn when it exceeds the maximum.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TooLongRandom,
    ::testing::Values(TooLongCase{"maximum one above the limit", 1, 268435457},
                      TooLongCase{"maximum at the limit gives two bases more", 1, 268435456},
                      TooLongCase{"maximum whose codons and stop codon pass "
                                  "the limit",
                                  1, 268435454},
                      TooLongCase{"largest 32-bit maximum", 100,
                                  std::numeric_limits<std::int32_t>::max()},
                      TooLongCase{"minimum above the limit and the maximum", 268435457, 500}));

TEST_F(RandomCommands, TheLongestMaximumWhoseResultStaysWithinTheLimitIsAccepted) {
  ScriptedSource source;  // all draws 0: the minimum, 1 base, gives no codon
  window.UseRandomSource(source);
  window.iRandomMin = 1;
  window.iRandomMax = 268435453;  // 89478484 codons and a stop codon: 268435455 bases
  Click("btRandomDNA");
  EXPECT_TRUE(dialogs.Messages().empty());
  // The bound shows that the full range was accepted, while the draw of 0 keeps the test from
  // building a huge sequence.
  EXPECT_EQ(source.bounds.front(), 268435453U);
}

TEST_F(RandomCommands, AMinimumAboveTheMaximumDrawsTheMinimum) {
  ScriptedSource source;
  window.UseRandomSource(source);
  window.iRandomMin = 12;
  window.iRandomMax = 3;
  Click("btRandomDNA");
  // The minimum of 12 wins over the maximum of 3 and gives four codons of A.
  EXPECT_EQ(window.sDNA, std::string(12, 'A'));
}

// What the statistics of a long random DNA show wrong; empty when nothing is.
std::vector<std::string> RandomnessFaults(const std::string& dna) {
  std::vector<std::string> faults;
  std::map<char, std::int64_t> counts;
  for (char base : dna) {
    ++counts[base];
  }
  // Uncertain codes stay out of the total, so each share is measured against the plain bases only.
  const std::int64_t standard = counts['A'] + counts['C'] + counts['G'] + counts['T'];
  for (char base : std::string("ACGT")) {
    const double share = 100.0 * static_cast<double>(counts[base]) / static_cast<double>(standard);
    // An even draw gives 25 percent each. With about 180,000 plain bases the standard deviation is
    // near 0.1 points, so a margin of 3 does not fail by chance.
    if (share < 22 || share > 28) {
      faults.push_back(std::string(1, base) + " makes " + std::to_string(share) + " %");
    }
  }
  for (char code : std::string("MRWSYKVHDBN")) {
    if (counts[code] == 0) {
      faults.push_back(std::string("no ") + code);
    }
  }
  std::string rna = dna;
  std::replace(rna.begin(), rna.end(), 'T', 'U');
  int stops = 0;
  // Steps through whole codons from the first base. Adding 3 on the left keeps the test right for
  // strings shorter than a codon, where subtracting from the unsigned size would wrap.
  for (std::size_t codon = 0; codon + 3 <= rna.size(); codon += 3) {
    stops += IsStopCodon(std::string_view(rna).substr(codon, 3)) ? 1 : 0;
  }
  // One stop codon is allowed because the program may place one itself.
  if (stops > 1) {
    faults.push_back(std::to_string(stops) + " stop codons in frame 1");
  }
  return faults;
}

// The program's generator with a fault: every 32-bit half of the engine's numbers is
// handed out twice. Like the real one it draws nothing for a bound of 1.
class HalfTwiceGenerator final : public RandomSource {
 public:
  std::uint64_t Below(std::uint64_t bound) override {
    // Returns before repeat_ is touched, so a bound of 1 does not break up a pair of equal halves.
    if (bound <= 1) {
      return 0;
    }
    if (!repeat_) {
      half_ = static_cast<std::uint32_t>(engine_());
    }
    repeat_ = !repeat_;
    // Scales the half to 0 up to bound - 1: 0x80000000 with bound 4 gives 2. A half in the lowest
    // tenth gives less than 10 for bound 100 and, repeated for bound 11, only 0 or 1, so draws
    // that should be independent move together.
    return (std::uint64_t{half_} * bound) >> 32;
  }

 private:
  // The fixed seed makes every run draw the same numbers, so the result cannot change between
  // runs.
  std::mt19937_64 engine_{42};
  std::uint32_t half_ = 0;
  bool repeat_ = false;
};

class RandomStatistics : public RandomCommands {
 protected:
  std::string LongRandomDna() {
    Trigger("mSettingsExtended");
    window.iRandomMin = 200'000;
    window.iRandomMax = 200'000;
    window.iUncertain = 10;
    Click("btRandomDNA");
    return window.sDNA;
  }
};

TEST_F(RandomStatistics, TheProgramsOwnGeneratorPassesTheCheck) {
  const std::string dna = LongRandomDna();
  // 199,998 is 66,666 whole codons. A short sequence would make the statistics below meaningless.
  ASSERT_GE(dna.size(), 199'998U);
  EXPECT_EQ(RandomnessFaults(dna), std::vector<std::string>{});
}

// The counterpart of the test above: it shows that RandomnessFaults can fail at all. The faulty
// source must be set before LongRandomDna clicks the button.
TEST_F(RandomStatistics, AGeneratorRepeatingItsHalvesFailsIt) {
  HalfTwiceGenerator faulty;
  window.UseRandomSource(faulty);
  EXPECT_FALSE(RandomnessFaults(LongRandomDna()).empty());
}

TEST_F(RandomCommands, EveryWindowSeedsItsOwnGeneratorDifferently) {
  TfDNA other{dialogs};
  Click("btRandomDNA");
  other.findChild<QPushButton*>("btRandomDNA")->click();
  // With at least 99 bases in each sequence, two equal ones by chance are practically impossible.
  EXPECT_NE(window.sDNA, other.sDNA);
  const std::string first = window.sDNA;
  Click("btRandomDNA");
  EXPECT_NE(window.sDNA, first) << "the generator advances with every draw";
}

}  // namespace
}  // namespace helixia::testing
