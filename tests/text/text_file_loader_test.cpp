// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_file_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "text/file_error.h"

namespace helixia {
namespace {

TEST(LoadTextFile, ReadsTheWholeFileAsUtf8) {
  QTemporaryDir folder;
  const QString path = folder.filePath("s.fasta");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::string body = ">Jos\xE9\r\n" + std::string(5'000'000, 'A');
  file.write(body.data(), static_cast<qint64>(body.size()));
  file.close();
  EXPECT_EQ(LoadTextFile(path.toStdString()), ">Jos\xC3\xA9\r\n" + std::string(5'000'000, 'A'));
}

// A name that flips between a regular file and a FIFO while it is loaded again and
// again must never block the loader: it is opened without blocking, then checked.
TEST(LoadTextFile, NeverBlocksOnAFifoSwappedInForTheFile) {
  QTemporaryDir folder;
  const QByteArray regular = QFile::encodeName(folder.filePath("regular"));
  const QByteArray fifo = QFile::encodeName(folder.filePath("fifo"));
  const QByteArray staged = QFile::encodeName(folder.filePath("staged"));
  const QString target = folder.filePath("target.fasta");
  const QByteArray targetName = QFile::encodeName(target);
  {
    QFile file(QString::fromLocal8Bit(regular));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ACGT");
  }
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  ASSERT_EQ(link(regular.constData(), targetName.constData()), 0);

  // The loads run in a child with an alarm, so a blocked open fails the test instead
  // of hanging it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);
    std::atomic<bool> done{false};
    std::thread swapper([&] {
      for (bool toFifo = true; !done; toFifo = !toFifo) {
        if (link(toFifo ? fifo.constData() : regular.constData(), staged.constData()) == 0) {
          rename(staged.constData(), targetName.constData());
        }
      }
    });
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
      try {
        LoadTextFile(target.toStdString());
      } catch (const FileError&) {
        ++refused;
      }
    }
    done = true;
    swapper.join();
    _exit(refused > 0 ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the loader blocked (signal " << WTERMSIG(status) << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the FIFO was never seen";
}

}  // namespace
}  // namespace helixia
