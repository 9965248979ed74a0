// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetricsF>
#include <QLocale>
#include <QStyle>

#include "text/number_format.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

// Makes a locale Qt's default while it lives.
class DefaultLocale {
 public:
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocale() { QLocale::setDefault(previous_); }

 private:
  QLocale previous_;
};

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Everything the panel shows, read back as texts.
struct Panel {
  std::string length;
  std::array<std::string, 5> counts;    // A, C, G, T, ?
  std::array<std::string, 5> percents;  // A, C, G, T, ?
  std::string purines, purinesPercent;
  std::string pyrimidines, pyrimidinesPercent;
  std::string unknown, unknownPercent;
  std::string gc, gcUnit;
  bool unknownRowShown = false;
  std::array<std::string, 4> weights;  // ss min, ss max, ds min, ds max

  bool operator==(const Panel&) const = default;
};

void PrintTo(const Panel& p, std::ostream* out) {
  *out << "length '" << p.length << "' counts";
  for (const std::string& c : p.counts) *out << " '" << c << "'";
  *out << " percents";
  for (const std::string& c : p.percents) *out << " '" << c << "'";
  *out << " purines '" << p.purines << "' '" << p.purinesPercent << "' pyrimidines '"
       << p.pyrimidines << "' '" << p.pyrimidinesPercent << "' unknown '" << p.unknown << "' '"
       << p.unknownPercent << "' gc '" << p.gc << "' '" << p.gcUnit << "' row " << p.unknownRowShown
       << " weights";
  for (const std::string& w : p.weights) *out << " '" << w << "'";
}

class Analysis : public WindowTest {
 protected:
  std::string Field(const char* name) { return Find<QLineEdit>(window, name).text().toStdString(); }

  Panel Read() {
    Panel panel;
    const QTableWidget& bases = Find<QTableWidget>(window, "sgBases");
    for (int column = 1; column <= 5; ++column) {
      panel.counts[column - 1] = CellText(bases, column, 1).toStdString();
      panel.percents[column - 1] = CellText(bases, column, 2).toStdString();
    }
    const QTableWidget& weight = Find<QTableWidget>(window, "sgMolWeight");
    panel.weights = {CellText(weight, 1, 1).toStdString(), CellText(weight, 1, 2).toStdString(),
                     CellText(weight, 2, 1).toStdString(), CellText(weight, 2, 2).toStdString()};
    panel.length = Field("edLength");
    panel.purines = Field("edPurines");
    panel.purinesPercent = Field("edPurines2");
    panel.pyrimidines = Field("edPyrimidines");
    panel.pyrimidinesPercent = Field("edPyrimidines2");
    panel.unknown = Field("edUnknown");
    panel.unknownPercent = Field("edUnknownP");
    panel.gc = Field("edGC");
    panel.gcUnit = Find<QLabel>(window, "laUGC").text().toStdString();
    panel.unknownRowShown = UnknownRowShown();
    return panel;
  }

  // The five controls of the Unknown row share one visibility, and the GC row sits
  // 32 pixels below a shown row or 5 below a hidden one.
  bool UnknownRowShown() {
    const bool shown = !Find<QLabel>(window, "laUnknown").isHidden();
    for (const char* control : {"edUnknown", "laUUnknown", "edUnknownP", "laUUnknownP"}) {
      EXPECT_EQ(!window.findChild<QWidget*>(control)->isHidden(), shown) << control;
    }
    const int offset = shown ? 32 : 5;
    EXPECT_EQ(Find<QLabel>(window, "laGC").y(), Find<QLabel>(window, "laUnknown").y() + offset);
    EXPECT_EQ(Find<QLineEdit>(window, "edGC").y(),
              Find<QLineEdit>(window, "edUnknown").y() + offset);
    EXPECT_EQ(Find<QLabel>(window, "laUGC").y(), Find<QLabel>(window, "laUUnknown").y() + offset);
    return shown;
  }

  // Every cell's text is drawn whole: in the grid's font it is no wider than its cell less
  // the margins the style leaves on either side of a cell's text.
  void ExpectEveryCellWhole(const char* name) {
    const auto& grid = Find<QTableWidget>(window, name);
    const QFontMetricsF metrics(grid.font());
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
      for (int column = 0; column < grid.columnCount(); ++column) {
        const QString text = CellText(grid, column, row);
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        EXPECT_LE(metrics.horizontalAdvance(text), cell.width() - margins)
            << name << " " << column << "," << row << " '" << text.toStdString() << "'";
      }
    }
  }

  void Analyze(const std::string& dna, bool extended) {
    if (Find<QAction>(window, "mSettingsExtended").isChecked() != extended) {
      Trigger("mSettingsExtended");
    }
    // Set without the focus, so that only Analyze reads the box.
    Fill("edDNA", dna);
    Click("btAnalyze");
  }

  DefaultLocale english{kEnglish};
};

struct AnalysisCase {
  const char* name;
  std::string dna;
  bool extended;
  Panel expected;
};

const std::vector<AnalysisCase> kCases = {
    {"standard bases",
     "ACGT",
     false,
     {"4",
      {"     1", "     1", "     1", "     1", ""},
      {" 25.00", " 25.00", " 25.00", " 25.00", ""},
      "2",
      "50.00",
      "2",
      "50.00",
      "0",
      "0.00",
      "50.00",
      "%",
      false,
      {"          1252.81", "          1252.81", "          2505.62", "          2505.62"}}},
    {"extended codes",
     "ACGTRYN",
     true,
     {"7",
      {"     1", "     1", "     1", "     1", "     3"},
      {" 14.29", " 14.29", " 14.29", " 14.29", " 42.86"},
      "3",
      "42.86",
      "3",
      "42.86",
      "1",
      "14.29",
      "28.57",
      "% minimum",
      true,
      {"          2144.38", "          2215.43", "          4288.76", "          4430.86"}}},
    {"one base only",
     "AAAA",
     false,
     {"4",
      {"     4", "     0", "     0", "     0", ""},
      {"100.00", "  0.00", "  0.00", "  0.00", ""},
      "4",
      "100.00",
      "0",
      "0.00",
      "0",
      "0.00",
      "0.00",
      "%",
      false,
      {"          1269.85", "          1269.85", "          2503.66", "          2503.66"}}},
    {"five and six digit counts",
     std::string(12345, 'A') + std::string(123456, 'C'),
     true,
     {"135801",
      {" 12345", " 123456", "     0", "     0", "     0"},
      {"  9.09", " 90.91", "  0.00", "  0.00", "  0.00"},
      "12345",
      "9.09",
      "123456",
      "90.91",
      "0",
      "0.00",
      "90.91",
      "% minimum",
      true,
      {"      39567600.54", "      39567600.54", "      83965916.31", "      83965916.31"}}},
    {"just under 10 and 100 percent round up",
     std::string(2499, 'G') + std::string(22501, 'A'),
     false,
     {"25000",
      {" 22501", "     0", "  2499", "     0", ""},
      {" 90.00", "  0.00", "  10.00", "  0.00", ""},
      "25000",
      "100.00",
      "0",
      "0.00",
      "0",
      "0.00",
      "10.00",
      "%",
      false,
      {"       7870251.01", "       7870251.01", "      15437733.04", "      15437733.04"}}},
    {"just under 100 percent",
     std::string(24999, 'A') + "C",
     false,
     {"25000",
      {" 24999", "     1", "     0", "     0", ""},
      {" 100.00", "  0.00", "  0.00", "  0.00", ""},
      "24999",
      "100.00",
      "1",
      "0.00",
      "0",
      "0.00",
      "0.00",
      "%",
      false,
      {"       7830242.98", "       7830242.98", "      15435285.00", "      15435285.00"}}},
};

TEST_F(Analysis, AnalyzeFillsEveryCellAndFieldOfThePanel) {
  for (const AnalysisCase& test : kCases) {
    Analyze(test.dna, test.extended);
    EXPECT_EQ(Read(), test.expected) << test.name;
    EXPECT_EQ(window.sDNA, test.dna) << test.name;
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Analysis, ReadsTheBoxLikeEveryCommandLowercaseHeaderAndLineBreaksIncluded) {
  Analyze(">seq one\r\nacg\nt", false);
  EXPECT_EQ(Read(), kCases[0].expected);
  EXPECT_EQ(window.sHeader, ">seq one");
}

TEST_F(Analysis, AnInvalidOrEmptyBoxLeavesThePreviousAnalysis) {
  Analyze("ACGTRYN", true);
  const Panel before = Read();
  Analyze("ACGTU", true);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  EXPECT_EQ(Read(), before);
  Analyze(">header only", true);
  Analyze("", true);
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(dialogs.Messages().size(), 1U);
}

TEST_F(Analysis, TheUnknownRowFollowsTheSettingOnlyAtTheNextAnalyze) {
  EXPECT_FALSE(UnknownRowShown());
  Analyze("ACGT", false);
  Trigger("mSettingsExtended");
  EXPECT_EQ(Read(), kCases[0].expected) << "switching the setting changes nothing yet";
  Click("btAnalyze");
  Panel extended = kCases[0].expected;
  extended.counts[4] = "     0";
  extended.percents[4] = "  0.00";
  extended.gcUnit = "% minimum";
  extended.unknownRowShown = true;
  EXPECT_EQ(Read(), extended);

  Analyze("ACGTRYN", true);
  const Panel before = Read();
  Trigger("mSettingsExtended");  // off, with extended codes in the box
  Click("btAnalyze");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  EXPECT_EQ(Read(), before) << "the row and the caption stay as they were";
  Trigger("mSettingsExtended");
  Trigger("mSettingsExtended");
  Analyze("ACGT", false);
  EXPECT_EQ(Read(), kCases[0].expected);
}

TEST_F(Analysis, OtherCommandsLeaveThePanelAlone) {
  Analyze("ACGTRYN", true);
  const Panel before = Read();
  Click("btRevCompl");
  Click("btTranscription");
  Click("btClearDNA");
  Paste("edDNA", "GGGG");
  Click("btTranscription");
  EXPECT_EQ(Read(), before);
}

// Genome-sized counts: every figure is shown whole, none cut to look like another.
TEST_F(Analysis, CountsOfTenMillionAndMoreShowWhole) {
  Analyze(std::string(40'000'000, 'A') + std::string(10'000'000, 'C'), false);
  EXPECT_EQ(Field("edLength"), "50000000");
  for (const char* name : {"edLength", "edPurines", "edPyrimidines"}) {
    const auto& field = Find<QLineEdit>(window, name);
    EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()), field.contentsRect().width() - 8)
        << name;
  }
  ExpectEveryCellWhole("sgBases");
  ExpectEveryCellWhole("sgMolWeight");
  EXPECT_EQ(CellText(Find<QTableWidget>(window, "sgBases"), 1, 1).toStdString(), " 40000000");
}

TEST_F(Analysis, SevenDigitCountsShowWhole) {
  Analyze(std::string(1'234'567, 'A') + std::string(65'432, 'C') + "G", false);
  const QTableWidget& bases = Find<QTableWidget>(window, "sgBases");
  EXPECT_EQ(CellText(bases, 1, 1).toStdString(), " 1234567");
  EXPECT_EQ(CellText(bases, 2, 1).toStdString(), " 65432");
  ExpectEveryCellWhole("sgBases");
  ExpectEveryCellWhole("sgMolWeight");
}

// Nine digits, the most a loadable sequence has, and the widest weights: the grids fit
// their font as Analyze has them do.
TEST_F(Analysis, NineDigitCountsAndTheLargestWeightsShowWhole) {
  QTableWidget& bases = Find<QTableWidget>(window, "sgBases");
  for (int column = 1; column <= 5; ++column) {
    SetCellText(bases, column, 1, FormatCount(123'456'789));
    SetCellText(bases, column, 2, FormatPercent(100.0));
  }
  QTableWidget& weight = Find<QTableWidget>(window, "sgMolWeight");
  for (int column = 1; column <= 2; ++column) {
    for (int row = 1; row <= 2; ++row) {
      SetCellText(weight, column, row, FormatWeight(9'999'999'999'999.99));
    }
  }
  for (QTableWidget* grid : {&bases, &weight}) {
    FitGridFont(*grid, kGridPixelSize);
  }
  ExpectEveryCellWhole("sgBases");
  ExpectEveryCellWhole("sgMolWeight");
}

TEST_F(Analysis, TwoDecimalTextsUseTheLocaleDecimalSeparatorAndNoGrouping) {
  struct LocaleCase {
    QLocale locale;
    std::string percent;
    std::string weight;
  };
  // Arabic (Egypt) writes its own digits and separator: the separator is taken, the
  // digits stay those of the counts.
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  for (const LocaleCase& test : {LocaleCase{kGerman, "50,00", "          2505,62"},
                                 LocaleCase{kEnglish, "50.00", "          2505.62"},
                                 LocaleCase{arabic, "50\u066B00", "          2505\u066B62"}}) {
    const DefaultLocale locale(test.locale);
    Analyze("ACGT", false);
    EXPECT_EQ(Field("edPurines2"), test.percent);
    EXPECT_EQ(Field("edGC"), test.percent);
    EXPECT_EQ(CellText(Find<QTableWidget>(window, "sgMolWeight"), 2, 1).toStdString(), test.weight);
    EXPECT_EQ(Field("edLength"), "4");
  }
  const DefaultLocale german(kGerman);
  Analyze(std::string(12345, 'A'), false);
  EXPECT_EQ(Field("edLength"), "12345") << "counts are never grouped";
  EXPECT_EQ(CellText(Find<QTableWidget>(window, "sgMolWeight"), 1, 1).toStdString(),
            "       3866594,46");
}

// The padding rules at their edges, where the window's cases do not reach.
TEST(NumberFormat, PaddingFollowsTheUnroundedValue) {
  const DefaultLocale english(kEnglish);
  const std::vector<std::pair<std::int64_t, std::string>> counts = {{0, "     0"},
                                                                    {7, "     7"},
                                                                    {10, "    10"},
                                                                    {99999, " 99999"},
                                                                    {100000, " 100000"},
                                                                    {2147483647, " 2147483647"},
                                                                    {10000000000, " 10000000000"}};
  for (const auto& [value, text] : counts) {
    EXPECT_EQ(FormatCount(value).toStdString(), text) << value;
  }
  const std::vector<std::pair<double, std::string>> percents = {
      {0.0, "  0.00"},     {9.994, "  9.99"}, {9.996, "  10.00"},   {10.0, " 10.00"},
      {99.996, " 100.00"}, {100.0, "100.00"}, {12.345678, " 12.35"}};
  for (const auto& [value, text] : percents) {
    EXPECT_EQ(FormatPercent(value).toStdString(), text) << value;
  }
  const std::vector<std::pair<double, std::string>> weights = {
      {330.22, "           330.22"},
      {999.999, "           1000.00"},
      {1000.0, "          1000.00"},
      {1e12, " 1000000000000.00"},
      {999999999999.999, "  1000000000000.00"},
      {2e13, " 20000000000000.00"}};
  for (const auto& [value, text] : weights) {
    EXPECT_EQ(FormatWeight(value).toStdString(), text) << value;
  }
}

}  // namespace
}  // namespace helixia::testing
