// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <csignal>
#include <set>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

// The bytes of a file of these lines, each followed by CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    // An empty string becomes a bare CR LF, which is the blank line between two frames in the
    // expected files.
    bytes += line + "\r\n";
  }
  return bytes;
}

// The file types as the save dialog's record lists them, each a name followed by its pattern.
const std::string kSaveFilters = "FASTA file|*.fasta|Text file|*.txt|Any file|*.*";
const std::string kOverwrite =
    "Save sequences|File already exists. Do you want to override it?|question";
const std::string kNothing =
    "6 reading frames translation|No reading frame gives a polypeptide, so there is nothing "
    "to save.|information";
// Comes once for each frame that finds no start codon, so a case expects as many copies as it has
// such frames.
const std::string kNoStart = "RNA translation|No start codon found!|warning";

class SixFrames : public WindowTest {
 protected:
  // Puts the DNA into its box without an editing-done read, as a load leaves it.
  void SetDna(const QString& text) { Fill("edDNA", text.toStdString()); }
  // Runs the command, saving to the file of that name in the current folder.
  std::string RunTo(const QString& name) {
    // The answer has to be scripted before the command runs, because the dialog asks for it in the
    // middle of the command. The file's bytes are returned, or "<missing>" if none was written.
    const QString path = folder.FilePath(name);
    dialogs.ChooseSaveFile(path);
    Trigger("mToolsRFrames6");
    return ReadFile(path);
  }
};

// The forward strand reads ATG GCC, then TGG, then GGC, which gives MA, W and G. The reverse
// complement GGCCAT reads GGC CAT, then GCC, then CCA, which gives GH, A and P. Bases left over at
// the end of a frame that make no full codon are dropped.
TEST_F(SixFrames, WritesTheSixTranslationsInOrderUnderTheirHeaders) {
  SetDna(">s1\nATGGCC");
  EXPECT_EQ(RunTo("frames"),
            FileOf({">s1 (reading frame 1)", "MA", "", ">s1 (reading frame 2)", "W", "",
                    ">s1 (reading frame 3)", "G", "", ">s1 (reverse complement, reading frame 1)",
                    "GH", "", ">s1 (reverse complement, reading frame 2)", "A", "",
                    ">s1 (reverse complement, reading frame 3)", "P"}));
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"save|" + folder.Path().toStdString() +
                                                    "/sequences|" + kSaveFilters});
  // Choosing a file moves the save folder from "sequences", where the dialog opened, to the folder
  // of that file.
  EXPECT_EQ(window.sSaveDir, folder.Path().toStdString());
  // Working fields hold the last frame; no visible box changes.
  EXPECT_EQ(window.sHeader, ">s1");
  EXPECT_EQ(window.sDNA, "ATGGCC");
  // This is the reverse complement strand in RNA letters, as the reverse frames run last, while
  // sDNA above still holds the sequence as entered.
  EXPECT_EQ(window.sRNA, "GGCCAU");
  EXPECT_EQ(window.sProtein, "P");
  EXPECT_EQ(Text("edDNA"), ">s1\nATGGCC");
  EXPECT_EQ(Text("edRNA"), "");
  EXPECT_EQ(Text("edProtein"), "");
}

// One sequence with the settings to run it under, and what the file and the message record must
// then hold.
struct ShapeCase {
  const char* name;
  std::string dna;
  bool startCodon;
  bool stopCodon;
  std::int32_t codesPerLine;
  // Without line ends. An empty entry separates two frames, and none follows the last.
  std::vector<std::string> lines;
  std::vector<std::string> messages;
};

// GoogleTest finds this function through the type's namespace and prints the case by its name
// instead of as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class SixFrameShapes : public SixFrames, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SixFrameShapes, FileHoldsTheFramesThatGaveAPolypeptide) {
  const ShapeCase& c = GetParam();
  // Both settings are off in a new window and the commands switch them over, so each is triggered
  // only if the case wants it on.
  if (c.startCodon) {
    Trigger("mSettingsStart");
  }
  if (c.stopCodon) {
    Trigger("mSettingsStop");
  }
  window.iCodesPerLine = c.codesPerLine;
  SetDna(QString::fromStdString(c.dna));
  EXPECT_EQ(RunTo("frames.txt"), FileOf(c.lines));
  EXPECT_EQ(dialogs.Messages(), c.messages);
}

// With ">" the header has 60 characters. The forward words add 18, and 78 fit into the limit of
// 90. The reverse words add 38, which would make 98, so the header is cut to ">", 48 letters and
// "...", 52 in all, and the line has exactly 90.
const std::string k59 = std::string(59, 'a');
// Too long even for the forward words. After ">gi|" there is room for 65 letters and "..." forward
// (4 + 65 + 3 + 18 = 90) and for 45 in reverse (4 + 45 + 3 + 38 = 90).
const std::string kLongField = std::string(80, 'd');

// A frame without a polypeptide is left out with its header. TAAGGG with the stop setting has no
// frame 1, because UAA comes first, and no message tells of it. With the start setting the search
// covers the whole strand and not just the frame: CCATGGCAT has the reverse complement ATGCCATGG,
// and all three reverse frames give MPW from its first base. The reverse strand of ATGCCC has no
// AUG, so its three frames give a warning each and no lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, SixFrameShapes,
    ::testing::Values(
        ShapeCase{"no header",
                  "ATGGCC",
                  false,
                  false,
                  72,
                  {" (reading frame 1)", "MA", "", " (reading frame 2)", "W", "",
                   " (reading frame 3)", "G", "", " (reverse complement, reading frame 1)", "GH",
                   "", " (reverse complement, reading frame 2)", "A", "",
                   " (reverse complement, reading frame 3)", "P"},
                  {}},
        ShapeCase{
            "three bases",
            ">x\nATG",
            false,
            false,
            72,
            {">x (reading frame 1)", "M", "", ">x (reverse complement, reading frame 1)", "H"},
            {}},
        ShapeCase{"stop codon first",
                  ">t\nTAAGGG",
                  false,
                  true,
                  72,
                  {">t (reading frame 2)", "K", "", ">t (reading frame 3)", "R", "",
                   ">t (reverse complement, reading frame 1)", "PL", "",
                   ">t (reverse complement, reading frame 2)", "P", "",
                   ">t (reverse complement, reading frame 3)", "L"},
                  {}},
        ShapeCase{"start codon in both strands",
                  ">c\nCCATGGCAT",
                  true,
                  false,
                  72,
                  {">c (reading frame 1)", "MA", "", ">c (reading frame 2)", "MA", "",
                   ">c (reading frame 3)", "MA", "", ">c (reverse complement, reading frame 1)",
                   "MPW", "", ">c (reverse complement, reading frame 2)", "MPW", "",
                   ">c (reverse complement, reading frame 3)", "MPW"},
                  {}},
        ShapeCase{"no start codon in the reverse strand",
                  ">a\nATGCCC",
                  true,
                  false,
                  72,
                  {">a (reading frame 1)", "MP", "", ">a (reading frame 2)", "MP", "",
                   ">a (reading frame 3)", "MP"},
                  {kNoStart, kNoStart, kNoStart}},
        ShapeCase{"in-frame stops stand as _ in lines of the set width",
                  ">n\nATGGCCAAATTTGGGCCCTAA",
                  false,
                  false,
                  4,
                  {">n (reading frame 1)",
                   "MAKF",
                   "GP_",
                   "",
                   ">n (reading frame 2)",
                   "WPNL",
                   "GP",
                   "",
                   ">n (reading frame 3)",
                   "GQIW",
                   "AL",
                   "",
                   ">n (reverse complement, reading frame 1)",
                   "LGPK",
                   "FGH",
                   "",
                   ">n (reverse complement, reading frame 2)",
                   "_GPN",
                   "LA",
                   "",
                   ">n (reverse complement, reading frame 3)",
                   "RAQI",
                   "WP"},
                  {}},
        ShapeCase{"long header without a bar is cut before the frame words",
                  ">" + k59 + "\nATGGCC",
                  false,
                  false,
                  72,
                  {">" + k59 + " (reading frame 1)", "MA", "", ">" + k59 + " (reading frame 2)",
                   "W", "", ">" + k59 + " (reading frame 3)", "G", "",
                   ">" + k59.substr(0, 48) + "... (reverse complement, reading frame 1)", "GH", "",
                   ">" + k59.substr(0, 48) + "... (reverse complement, reading frame 2)", "A", "",
                   ">" + k59.substr(0, 48) + "... (reverse complement, reading frame 3)", "P"},
                  {}},
        ShapeCase{
            "long header with bars keeps the first field and the start of the last",
            ">gi|123|gb|" + kLongField + "\nATGGCC",
            false,
            false,
            72,
            {">gi|" + kLongField.substr(0, 65) + "... (reading frame 1)", "MA", "",
             ">gi|" + kLongField.substr(0, 65) + "... (reading frame 2)", "W", "",
             ">gi|" + kLongField.substr(0, 65) + "... (reading frame 3)", "G", "",
             ">gi|" + kLongField.substr(0, 45) + "... (reverse complement, reading frame 1)", "GH",
             "", ">gi|" + kLongField.substr(0, 45) + "... (reverse complement, reading frame 2)",
             "A", "",
             ">gi|" + kLongField.substr(0, 45) + "... (reverse complement, reading frame 3)", "P"},
            {}}));

// Every line of the file that begins with ">".
std::vector<std::string> HeaderLines(const std::string& file) {
  std::vector<std::string> headers;
  for (std::size_t begin = 0; begin < file.size();) {
    // Expects every line to end with CR LF, the last one included. The step of 2 below passes over
    // that pair.
    const std::size_t end = file.find("\r\n", begin);
    if (file.compare(begin, 1, ">") == 0) {
      headers.push_back(file.substr(begin, end - begin));
    }
    begin = end + 2;
  }
  return headers;
}

TEST_F(SixFrames, AVeryLongHeaderStillNamesEachFrameWithinTheShownWidth) {
  // Each header is 100,000 characters long. They differ in where a bar stands: nowhere, after two
  // short fields, or at the very end, where the last field is empty.
  const std::vector<std::string> longHeaders = {">" + std::string(99'999, 'H'),
                                                ">gi|1|" + std::string(99'994, 'H'),
                                                ">" + std::string(99'998, 'H') + "|"};
  for (std::size_t run = 0; run < longHeaders.size(); ++run) {
    SetDna(QString::fromStdString(longHeaders[run] + "\nATGGCC"));
    const std::vector<std::string> headers =
        HeaderLines(RunTo(QStringLiteral("frames%1.txt").arg(run)));
    ASSERT_EQ(headers.size(), 6U);
    // If the cut took the frame words away too, the headers of several frames would become the
    // same, and the set would hold fewer than six.
    EXPECT_EQ(std::set<std::string>(headers.begin(), headers.end()).size(), 6U)
        << "six distinct headers";
    for (std::size_t frame = 0; frame < headers.size(); ++frame) {
      // Frames 0 to 2 are the forward strand and 3 to 5 the reverse one. Index 4, for example,
      // gives 4 % 3 + 1 = 2, so its header must end with "(reverse complement, reading frame 2)".
      const std::string words = std::string(frame < 3 ? " (" : " (reverse complement, ") +
                                "reading frame " + std::to_string(frame % 3 + 1) + ")";
      EXPECT_TRUE(headers[frame].ends_with(words)) << headers[frame];
      EXPECT_LE(headers[frame].size(), 90U) << headers[frame];
    }
  }
}

// A sequence for which none of the six frames gives a polypeptide, and the messages expected
// instead of a file dialog.
struct NothingCase {
  const char* name;
  const char* dna;
  bool startCodon;
  std::vector<std::string> messages;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class NoPolypeptide : public SixFrames, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NoPolypeptide, SaysSoAndShowsNoFileDialogNorWritesAnEarlierRun) {
  const NothingCase& c = GetParam();
  // A good run comes first, so that its lines would be at hand if the second run failed to drop
  // them.
  SetDna(">s1\nATGGCC");
  const std::string earlier = RunTo("earlier.txt");
  ASSERT_NE(earlier, "<missing>");
  if (c.startCodon) {
    // Switched on only after the earlier run, which therefore translated all six frames without
    // looking for a start codon.
    Trigger("mSettingsStart");
  }
  // Removes the file dialog of the earlier run, so that the comparison covers the second run
  // alone.
  dialogs.shown.clear();
  SetDna(c.dna);
  Trigger("mToolsRFrames6");  // no file dialog is scripted: one would fail the test
  EXPECT_EQ(dialogs.shown, c.messages);
  EXPECT_EQ(ReadFile(folder.FilePath("earlier.txt")), earlier);
}

// One or two bases make no codon in either direction, so only the closing message comes. CCCAAA
// and its reverse complement TTTGGG have codons but no AUG, which gives six warnings before that
// message.
INSTANTIATE_TEST_SUITE_P(Cases, NoPolypeptide,
                         ::testing::Values(NothingCase{"two bases", "AT", false, {kNothing}},
                                           NothingCase{"one base", ">h\nA", false, {kNothing}},
                                           NothingCase{"no start codon in either strand",
                                                       "CCCAAA",
                                                       true,
                                                       {kNoStart, kNoStart, kNoStart, kNoStart,
                                                        kNoStart, kNoStart, kNothing}}));

// An empty box ends the command without a word. The U in ACGU is no DNA base, so that sequence is
// reported, and still no file dialog opens.
TEST_F(SixFrames, EmptyOrInvalidDnaStopsBeforeAnyDialog) {
  Trigger("mToolsRFrames6");
  EXPECT_TRUE(dialogs.shown.empty());
  SetDna("ACGU");
  Trigger("mToolsRFrames6");
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
}

TEST_F(SixFrames, ASecondRunWritesNoneOfTheFirstRunsLines) {
  SetDna(">first\nATGGCC");
  ASSERT_NE(RunTo("one.txt"), "<missing>");
  // Three bases give only two frames, one for each strand, so any lines kept from the six frames
  // of the first run would show in this file.
  SetDna(">second\nATG");
  EXPECT_EQ(RunTo("two.txt"), FileOf({">second (reading frame 1)", "M", "",
                                      ">second (reverse complement, reading frame 1)", "H"}));
}

TEST_F(SixFrames, AFastaNameGetsNoHeaderQuestionAndANameNoExtension) {
  SetDna("ATG");
  const std::vector<std::string> lines = {" (reading frame 1)", "M", "",
                                          " (reverse complement, reading frame 1)", "H"};
  EXPECT_EQ(RunTo("out.fasta"), FileOf(lines));
  EXPECT_EQ(RunTo("plain"), FileOf(lines));
  EXPECT_TRUE(dialogs.Messages().empty());
  // The listing is sorted by name, so the order of the two files is fixed.
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList({"out.fasta", "plain"}));
}

TEST_F(SixFrames, AnExistingFileIsReplacedOnlyOnYes) {
  const QString path = WriteFile("old.txt", "old");
  SetDna(">x\nATG");
  dialogs.ChooseSaveFile(path);
  // The answers are scripted in the order the command asks for them: first the file, then whether
  // to replace it. After a No the command ends without a further message.
  dialogs.AnswerQuestion(false);
  Trigger("mToolsRFrames6");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kOverwrite});
  EXPECT_EQ(ReadFile(path), "old");

  dialogs.ChooseSaveFile(path);
  dialogs.AnswerQuestion(true);
  Trigger("mToolsRFrames6");
  EXPECT_EQ(ReadFile(path), FileOf({">x (reading frame 1)", "M", "",
                                    ">x (reverse complement, reading frame 1)", "H"}));
}

TEST_F(SixFrames, CancellingTheFileDialogWritesNothingAndKeepsTheFolder) {
  SetDna(">x\nATG");
  dialogs.ChooseSaveFile(std::nullopt);
  Trigger("mToolsRFrames6");
  // This is still the value the window started with, since only a chosen file changes the save
  // folder.
  EXPECT_EQ(window.sSaveDir, folder.Path().toStdString() + "/sequences");
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList());
}

// Lets files grow to at most that many bytes while it lives; a longer write then fails
// with "File too large" instead of ending the process.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process. The signal is ignored
  // before the limit is set, so the write returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again once
    // it has lowered it, and the destructor could then not restore the old state.
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first and the handler second, so the signal's default action is never in
    // force together with the low limit.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }
  // A copy would restore the limit and the handler a second time, possibly in the middle of
  // another object's life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*handler_)(int);
};

TEST_F(SixFrames, AFailedWriteKeepsTheOldFileAndReportsTheReason) {
  const QString path = WriteFile("kept.txt", "old content\r\n");
  // Frame 1 alone gives 100 letters K, so the output goes well beyond the 64 bytes allowed below.
  SetDna(QStringLiteral(">x\n") + QString(300, QLatin1Char('A')));
  dialogs.ChooseSaveFile(path);
  dialogs.AnswerQuestion(true);
  {
    // The limit holds for every file the process writes, so the block ends it right after the
    // command, before the checks run.
    const FileSizeLimit limit(64);
    Trigger("mToolsRFrames6");
  }
  EXPECT_EQ(
      dialogs.Messages(),
      (std::vector<std::string>{kOverwrite, "Error|Cannot write the file \"" + path.toStdString() +
                                                "\": File too large|error"}));
  // The user had agreed to replace the file, yet a failed write must leave its old bytes complete,
  // neither emptied nor partly overwritten.
  EXPECT_EQ(ReadFile(path), "old content\r\n");
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"kept.txt"})
      << "no temporary file is left";
}

}  // namespace
}  // namespace helixia::testing
