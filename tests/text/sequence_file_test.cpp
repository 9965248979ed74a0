// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <ostream>
#include <string>

#include "scripted_prompter.h"
#include "text/atomic_file.h"

namespace helixia {
namespace {

// Saves sequences into temporary folders and checks the exact bytes on disk, the questions asked
// on the way and what a refused or failed save leaves behind. A scripted prompter supplies the yes
// and no answers and records each question as one string of title, text and icon, which the tests
// compare with the two constants here. Table cases cover the ordinary saves; a shared fixture
// serves the tests that list the folder afterwards. The save that fails part way runs in a forked
// child, because its file size limit holds for the whole process.
constexpr const char* kOverwrite =
    "Save sequence|File already exists. Do you want to override it?|question";
constexpr const char* kNoHeader = "Save sequence|No FASTA header found. Save anyway?|question";

// A file that cannot be opened gives "<missing>" rather than an empty string, so a case can tell
// no file from an empty one.
std::string ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return "<missing>";
  }
  return file.readAll().toStdString();
}

// ASSERT_TRUE returns from this helper only: the calling test records the failure but runs on. The
// file is closed, and so flushed, when the QFile goes out of scope.
void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class SaveSequenceFile : public ::testing::Test {
 protected:
  [[nodiscard]] QString PathOf(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name));
  }
  // System and Hidden matter here: without them a FIFO, a dangling link or a leftover whose name
  // begins with a dot would not be listed, and the checks for leftovers could pass wrongly.
  [[nodiscard]] QStringList Entries() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir folder;
};

struct SaveCase {
  const char* name;
  std::string fileName;
  std::string oldContent;  // empty: no file there before
  std::string header;
  std::string sequence;
  int codesPerLine;
  std::deque<bool> answers;
  std::vector<std::string> asked;
  std::string content;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveSequenceTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveSequenceTest, WritesExactBytesAfterTheQuestions) {
  const SaveCase& c = GetParam();
  QTemporaryDir folder;
  const QString path = folder.filePath(QString::fromStdString(c.fileName));
  if (!c.oldContent.empty()) {
    WriteBytes(path, c.oldContent);
  }
  testing::ScriptedPrompter prompter(c.answers);
  SaveSequence(path.toStdString(), c.header, c.sequence, c.codesPerLine, prompter);
  EXPECT_EQ(prompter.asked, c.asked);
  EXPECT_EQ(ReadBytes(path), c.content);
}

// Ten codes at 4 per line give lines of 4, 4 and 2, each ended by CR LF, and 8 codes give two
// lines with no empty third. The header is written only if the extension is exactly ".fasta"; if
// it is empty there, a yes writes a bare ">". The overwrite question comes before the header
// question, and a no to either leaves the disk as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveSequenceTest,
    ::testing::Values(
        SaveCase{"fasta 4 per line",
                 "sample.fasta",
                 "",
                 ">seq1",
                 "ACGTACGTAC",
                 4,
                 {},
                 {},
                 ">seq1\r\nACGT\r\nACGT\r\nAC\r\n"},
        SaveCase{"text has no header",
                 "sample.txt",
                 "",
                 ">seq1",
                 "ACGTACGTAC",
                 4,
                 {},
                 {},
                 "ACGT\r\nACGT\r\nAC\r\n"},
        SaveCase{"0 is one line",
                 "s.fasta",
                 "",
                 ">seq1",
                 "ACGTACGTAC",
                 0,
                 {},
                 {},
                 ">seq1\r\nACGTACGTAC\r\n"},
        SaveCase{"exact multiple", "s.txt", "", "", "ACGTACGT", 4, {}, {}, "ACGT\r\nACGT\r\n"},
        SaveCase{
            "missing header, yes", "s.fasta", "", "", "AC", 72, {true}, {kNoHeader}, ">\r\nAC\r\n"},
        SaveCase{
            "missing header, no", "s.fasta", "", "", "AC", 72, {false}, {kNoHeader}, "<missing>"},
        SaveCase{"capital extension is text", "SAMPLE.FASTA", "", "", "AC", 72, {}, {}, "AC\r\n"},
        SaveCase{"fas is text", "sample.fas", "", ">h", "AC", 72, {}, {}, "AC\r\n"},
        SaveCase{"no extension", "sample", "", ">h", "AC", 72, {}, {}, "AC\r\n"},
        SaveCase{"dot file is no fasta", ".fasta", "", ">h", "AC", 72, {}, {}, "AC\r\n"},
        SaveCase{"exists, no", "s.fasta", "old", "", "AC", 72, {false}, {kOverwrite}, "old"},
        SaveCase{"exists, yes then no header",
                 "s.fasta",
                 "old",
                 "",
                 "AC",
                 72,
                 {true, false},
                 {kOverwrite, kNoHeader},
                 "old"},
        SaveCase{"exists, yes",
                 "s.txt",
                 "old content that is longer",
                 ">h",
                 "ACG",
                 2,
                 {true},
                 {kOverwrite},
                 "AC\r\nG\r\n"},
        SaveCase{"long header written whole",
                 "s.fasta",
                 "",
                 ">" + std::string(200, 'h'),
                 "A",
                 72,
                 {},
                 {},
                 ">" + std::string(200, 'h') + "\r\nA\r\n"}));

// A dot that begins the name starts no extension, while one that ends it does, giving ".". Only
// "/" separates folders, so "b.d\sample" is one name and its last dot yields ".d\sample".
TEST(FileExtension, IsTheLastDotOfTheFileNameOnly) {
  EXPECT_EQ(FileExtension("/a/b/sample.fasta"), ".fasta");
  EXPECT_EQ(FileExtension("/a/b/x.tar.gz"), ".gz");
  EXPECT_EQ(FileExtension("/a/b.d/sample"), "");
  EXPECT_EQ(FileExtension("/a/b/.fasta"), "");
  EXPECT_EQ(FileExtension("sample."), ".");
  EXPECT_EQ(FileExtension("/a/b/a\\.fasta"), ".fasta") << "a backslash is part of the name";
  EXPECT_EQ(FileExtension("/a/b.d\\sample"), ".d\\sample");
}

TEST_F(SaveSequenceFile, LargeSequenceIsWrittenWholeInLines) {
  std::string sequence(3'000'001, 'A');
  // One different code in the middle makes a shifted or swapped block visible, which a run of
  // equal letters would hide if the length still matched. 3,000,001 codes make 41,666 lines of 72
  // and a last one of 49.
  sequence[1'500'000] = 'C';
  testing::ScriptedPrompter prompter;
  SaveSequence(PathOf("big.txt").toStdString(), "", sequence, 72, prompter);
  const std::string bytes = ReadBytes(PathOf("big.txt"));
  std::string expected;
  for (std::size_t i = 0; i < sequence.size(); i += 72) {
    expected += sequence.substr(i, 72) + "\r\n";
  }
  EXPECT_EQ(bytes, expected);
}

// Saves over an existing file in a child process whose files may not grow beyond
// limitBytes, so a write fails part way. Returns the child's report.
std::string SaveWithFileSizeLimit(const std::string& path, const std::string& sequence,
                                  rlim_t limitBytes) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return "no pipe";
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // By default SIGXFSZ ends the process. With it ignored, a write past the limit fails with
    // EFBIG instead, and the save can report that.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit applies to regular files, not to the pipe, so a report longer than 16 bytes still
    // gets through.
    const rlimit limit{limitBytes, limitBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    struct YesPrompter final : Prompter {
      void Notify(std::string_view, std::string_view, MessageIcon) override {}
      bool Confirm(std::string_view, std::string_view) override { return true; }
    } yes;
    std::string report = "no error";
    try {
      SaveSequence(path, ">h", sequence, 60, yes);
    } catch (const FileError& error) {
      report = error.what();
    }
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], report.data(), report.size());
    // _exit ends the child at once. Returning would run the rest of the test a second time and
    // delete the parent's temporary folder.
    _exit(0);
  }
  // The parent must drop its own write end, or the read below would never see the end of the pipe.
  close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  ssize_t got = 0;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return report;
}

TEST_F(SaveSequenceFile, WriteFailingPartWayKeepsTheOldFileAndReportsTheReason) {
  const std::string old = ">old\r\nGGGG\r\n";
  for (const std::size_t length : {std::size_t{40}, std::size_t{3'000'000}}) {
    const QString path = PathOf("kept.fasta");
    WriteBytes(path, old);
    // Both limits fall inside the new file: 40 codes make 46 bytes with header and line ends
    // against 16, and 3,000,000 codes make 3,100,004 against 1,000,000. The old file is written by
    // the parent, which the limit does not touch.
    const rlim_t limit = length < 100 ? 16 : 1'000'000;
    const std::string report =
        SaveWithFileSizeLimit(path.toStdString(), std::string(length, 'A'), limit);
    EXPECT_NE(report.find("File too large"), std::string::npos) << report;
    EXPECT_NE(report.find(path.toStdString()), std::string::npos) << report;
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(), QStringList{"kept.fasta"}) << "no temporary file is left";
  }
}

TEST_F(SaveSequenceFile, MissingFolderIsReportedAndCreatesNothing) {
  testing::ScriptedPrompter prompter;
  const std::string path = PathOf("gone/s.txt").toStdString();
  try {
    SaveSequence(path, "", "ACGT", 72, prompter);
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos)
        << error.what();
  }
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(SaveSequenceFile, FolderAsTargetIsReportedAndLeftAlone) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("target.fasta"));
  WriteBytes(PathOf("target.fasta/inside.txt"), "keep");
  testing::ScriptedPrompter prompter({true});
  EXPECT_THROW(SaveSequence(PathOf("target.fasta").toStdString(), ">h", "ACGT", 72, prompter),
               FileError);
  EXPECT_EQ(prompter.asked, std::vector<std::string>{kOverwrite});
  EXPECT_EQ(Entries(), QStringList{"target.fasta"});
  EXPECT_EQ(ReadBytes(PathOf("target.fasta/inside.txt")), "keep");
}

struct SpecialTarget {
  // Not just a label: MakeTarget compares it to choose the entry it creates, so a new name needs
  // its own branch there.
  const char* name;
  std::string reason;
};

void PrintTo(const SpecialTarget& c, std::ostream* os) { *os << c.name; }

// SaveSequenceFile already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SpecialTargets : public SaveSequenceFile,
                       public ::testing::WithParamInterface<SpecialTarget> {
 protected:
  // Makes the target named by the case; links stand for devices, which need root.
  QString MakeTarget() {
    const std::string name = GetParam().name;
    const QString path = PathOf("target.fasta");
    const QByteArray bytes = QFile::encodeName(path);
    if (name == "fifo") {
      EXPECT_EQ(mkfifo(bytes.constData(), 0600), 0);
    } else if (name == "link to a device") {
      EXPECT_EQ(symlink("/dev/null", bytes.constData()), 0);
    } else if (name == "link loop") {
      // The link names its own path, so following it can never reach a file.
      EXPECT_EQ(symlink(bytes.constData(), bytes.constData()), 0);
    }
    return path;
  }
};

TEST_P(SpecialTargets, AreAskedAboutThenRefusedAndLeftAsTheyWere) {
  const QString path = MakeTarget();
  struct stat before {};
  // lstat describes the entry itself. stat would follow the links, failing on the loop and
  // describing /dev/null for the device.
  ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
  testing::ScriptedPrompter prompter({true});
  try {
    SaveSequence(path.toStdString(), ">h", "ACGT", 72, prompter);
    ADD_FAILURE() << "saved over " << GetParam().name;
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot save the file \"" + path.toStdString() + "\": " + GetParam().reason);
  }
  EXPECT_EQ(prompter.asked, std::vector<std::string>{kOverwrite});
  struct stat after {};
  ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the entry was replaced";
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(Entries(), QStringList{"target.fasta"}) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialTargets,
    ::testing::Values(SpecialTarget{"fifo", "it is not a regular file"},
                      SpecialTarget{"link to a device", "it is not a regular file"},
                      SpecialTarget{"link loop", "Too many levels of symbolic links"}));

TEST_F(SaveSequenceFile, LinkToARegularFileWritesThroughTheLink) {
  WriteBytes(PathOf("real.txt"), "old");
  // A relative link target is resolved from the link's own folder, not from the working directory.
  ASSERT_EQ(symlink("real.txt", QFile::encodeName(PathOf("link.txt")).constData()), 0);
  testing::ScriptedPrompter prompter({true});
  SaveSequence(PathOf("link.txt").toStdString(), "", "ACGT", 72, prompter);
  EXPECT_EQ(ReadBytes(PathOf("real.txt")), "ACGT\r\n");
  EXPECT_EQ(QFileInfo(PathOf("link.txt")).symLinkTarget(), PathOf("real.txt"));
}

}  // namespace
}  // namespace helixia
