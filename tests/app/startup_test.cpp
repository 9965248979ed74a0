// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "app/termination_signal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <csignal>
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

// Closes the next modal dialog as soon as it shows.
void RejectWhenShown() {
  QTimer::singleShot(20, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      RejectWhenShown();
      return;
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

TEST(StartUp, SigtermClosesTheMainWindowFromTheEventLoop) {
  QWidget window;
  window.show();
  {
    const TerminationSignal termination(window);
    ASSERT_EQ(raise(SIGTERM), 0);  // without the handler this would end the test program
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
  }
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the default comes back afterwards";
}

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
