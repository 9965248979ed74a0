// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "app/termination_signal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "text/atomic_file.h"
#include "ui/dialogs/qt_dialogs.h"

namespace helixia {
namespace {

// Writes 2 MB under a 1 MB file size limit in a child that starts as the program does.
// Returns the child's exit code, or 100 + the signal that ended it.
int WriteOverFileSizeLimit(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    IgnoreFileSizeSignal();
    const rlimit limit{1'000'000, 1'000'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      AtomicFileWriter writer(path);
      writer.Write(std::string(2'000'000, 'A'));
      writer.Commit();
    } catch (const FileError& error) {
      _exit(std::string(error.what()).find("File too large") != std::string::npos ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? 100 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(StartUp, AFileSizeLimitIsAFailedWriteNotTheEndOfTheProgram) {
  QTemporaryDir folder;
  EXPECT_EQ(WriteOverFileSizeLimit(folder.filePath("big.txt").toStdString()), 0)
      << "0: reported as File too large; 100 + n: killed by signal n";
}

// Closes the next modal dialog as soon as it shows, after a look at it.
void RejectWhenShown(const std::function<void(QDialog&)>& look = {}) {
  QTimer::singleShot(20, [look] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      RejectWhenShown(look);
      return;
    }
    if (look) {
      look(*dialog);
    }
    dialog->reject();
  });
}

// The test program's XDG_CONFIG_HOME is an empty folder of its own (see main below).
TEST(StartUp, TheRealFileDialogsLeaveNothingInTheUsersConfigFolder) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(config.isEmpty());
  QString privateFolder;
  {
    const PrivateSettingsFolder settings;
    privateFolder = settings.Path();
    QtDialogs dialogs;
    RejectWhenShown();
    EXPECT_EQ(dialogs.OpenFileName(nullptr, QDir::tempPath(), "All files|*.*"), std::nullopt);
    RejectWhenShown();
    EXPECT_EQ(dialogs.SaveFileName(nullptr, QDir::tempPath(), "Any file|*.*"), std::nullopt);
  }
  EXPECT_TRUE(QDir(config).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
  EXPECT_FALSE(QDir(privateFolder).exists()) << "the private folder goes with the run";
}

// Started in a missing folder, Qt's dialogs would offer the folder's name as the file name.
TEST(StartUp, TheRealFileDialogsOpenAMissingFolderAtItsParentWithAnEmptyFileName) {
  const PrivateSettingsFolder settings;
  QTemporaryDir temporary;
  QtDialogs dialogs;
  const std::function<void(const QString&)> dialogOf[] = {
      [&](const QString& folder) { (void)dialogs.OpenFileName(nullptr, folder, "All files|*.*"); },
      [&](const QString& folder) { (void)dialogs.SaveFileName(nullptr, folder, "Any file|*.*"); }};
  for (const auto& showDialog : dialogOf) {
    QString shownFolder;
    QString fileName = QStringLiteral("(not seen)");
    RejectWhenShown([&](QDialog& dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        shownFolder = files->directory().absolutePath();
        if (const auto* name = files->findChild<QLineEdit*>("fileNameEdit")) {
          fileName = name->text();
        }
      }
    });
    showDialog(temporary.filePath("samples"));
    EXPECT_EQ(shownFolder.toStdString(), temporary.path().toStdString());
    EXPECT_EQ(fileName.toStdString(), "");
  }
}

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

const auto kSignalCases = ::testing::Values(
    SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGHUP", SIGHUP});

class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, ClosesTheMainWindowFromTheEventLoop) {
  const int signal = GetParam().signal;
  std::signal(signal, SIG_DFL);  // as a program started from a terminal has it
  QWidget window;
  window.show();
  {
    const TerminationSignal termination(window);
    ASSERT_EQ(raise(signal), 0);  // without the handler this would end the test program
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
  }
  EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL) << "the default comes back afterwards";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, kSignalCases);

TEST(StartUp, AHangupIgnoredAtStartStaysIgnored) {
  std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
  QWidget window;
  window.show();
  {
    const TerminationSignal termination(window);
    ASSERT_EQ(raise(SIGHUP), 0);
    QTest::qWait(100);
    EXPECT_TRUE(window.isVisible());
  }
  EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
}

// Whether the process catches the signal, from the caught-signal mask of /proc.
bool Catches(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) {
    return false;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) {
      const std::uint64_t caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
      return (caught >> (signal - 1) & 1) != 0;
    }
  }
  return false;
}

class ProgramEndingSignal : public ::testing::TestWithParam<SignalCase> {};

// The real program, its temporary folder a fresh one: once it catches the signal, the
// signal ends it with exit code 0 and its private settings folder is gone.
TEST_P(ProgramEndingSignal, EndsTheProgramCleanlyWithExitCodeZero) {
  QTemporaryDir temporary;
  QTemporaryDir runtime;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), temporary.path());
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  std::signal(GetParam().signal, SIG_DFL);  // the program inherits what is ignored here
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(temporary.path());
  program.start(QStringLiteral(HELIXIA_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());
  const QDir folder(temporary.path());
  const auto entries = [&] { return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return Catches(program.processId(), GetParam().signal) ||
               program.state() == QProcess::NotRunning;
      },
      30000))
      << "the program never caught the signal";
  EXPECT_FALSE(entries().isEmpty()) << "the settings folder is there while the program runs";
  ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam().signal), 0);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_TRUE(entries().isEmpty())
      << "left in the temporary folder: " << entries().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndingSignal, kSignalCases);

}  // namespace
}  // namespace helixia

int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
