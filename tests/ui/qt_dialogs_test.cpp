// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <string>
#include <vector>

#include "opener_scripts.h"
#include "text/file_error.h"

namespace helixia {
namespace {

using testing::OpenerScripts;

// OpenUrl throws for the missing page while the call still runs, so this test needs neither an
// opener script nor a wait on the event loop.
TEST(QtDialogsOpenUrl, AMissingPageIsReportedNotHandedToABrowser) {
  QtDialogs dialogs;
  try {
    dialogs.OpenUrl(nullptr, QUrl::fromLocalFile("/nonexistent/help.html"));
    // Reached only when nothing was thrown; without it a silent return would pass the test.
    ADD_FAILURE() << "no error for a missing page";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(),
                 "Cannot open the file \"/nonexistent/help.html\": it does not exist");
  }
}

// Presses OK in the next message box when it shows, keeping what it showed. The box
// comes from the event loop, so this looks for it from the loop too.
class MessageBoxCloser {
 public:
  struct Seen {
    std::string title;
    std::string text;
    QMessageBox::Icon icon;
  };

  MessageBoxCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // The strings and the icon are copied before the click, because the click closes the box.
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        box->button(QMessageBox::Ok)->click();
      }
    });
    // The timer repeats every 10 ms. A tick without a message box does nothing, and a second box
    // would be recorded too, which gives the count of one in the tests its meaning.
    timer_.start(10);
  }

  std::vector<Seen> seen;

 private:
  // Declared after seen, so it is destroyed first and no tick can write to a vector that is gone.
  QTimer timer_;
};

// An opener that fails, after the command has returned, and a missing one give the
// same error box.
TEST(QtDialogsOpenUrl, AnOpenerThatFailsOrIsMissingIsReportedInTheErrorBox) {
  OpenerScripts scripts;
  QTemporaryDir pages;
  const QString page = pages.filePath("help.html");
  // Creates an empty page. Without it OpenUrl would throw for a missing page and the opener would
  // never be tried.
  QFile(page).open(QIODevice::WriteOnly);
  // The first opener runs and ends with code 3; the second is a path in the same folder where no
  // script was written.
  for (const QString& opener : {scripts.Write("no-method", "exit 3"), scripts.Path("missing")}) {
    QtDialogs dialogs(opener);
    const MessageBoxCloser closer;
    dialogs.OpenUrl(nullptr, QUrl::fromLocalFile(page));
    // Runs the event loop for up to 10 seconds. It is an ASSERT because the lines below read
    // seen[0], which does not exist while the vector is empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.seen.empty(); }, 10000))
        << "no error box for " << opener.toStdString();
    EXPECT_EQ(closer.seen.size(), 1U);
    EXPECT_EQ(closer.seen[0].title, "Error");
    EXPECT_EQ(closer.seen[0].text,
              "Cannot open \"" + page.toStdString() + "\": no program to show it was found.");
    EXPECT_EQ(closer.seen[0].icon, QMessageBox::Critical);
  }
}

TEST(QtDialogsOpenUrl, AnOpenerThatShowsThePageGivesNoMessage) {
  OpenerScripts scripts;
  // In the script $0 is its own path, so running it leaves "shows.done" beside it as proof that it
  // ran.
  QtDialogs dialogs(scripts.Write("shows", R"(touch "$0.done")"));
  const MessageBoxCloser closer;
  // The script doubles as the page, since OpenUrl wants a local file that exists.
  dialogs.OpenUrl(nullptr, QUrl::fromLocalFile(scripts.Path("shows")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(scripts.Path("shows.done")); }, 10000));
  QTest::qWait(200);  // the opener's end is seen within this
  EXPECT_TRUE(closer.seen.empty());
}

TEST(NearestExistingFolder, IsTheFolderOrItsNearestExistingParent) {
  QTemporaryDir temporary;
  const QString root = temporary.path();
  ASSERT_TRUE(QDir(root).mkpath("data"));
  QFile file(root + "/notes.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A path that names a file, such as notes.txt, gives the folder around it, a trailing slash
  // changes nothing, and an empty path falls back to the current folder.
  const struct {
    QString folder;
    QString start;
  } cases[] = {
      {root + "/data", root + "/data"},      {root + "/samples", root},
      {root + "/samples/more/deeper", root}, {root + "/data/missing/", root + "/data"},
      {root + "/notes.txt", root},           {QString(), QDir::currentPath()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestExistingFolder(c.folder), c.start) << c.folder.toStdString();
  }
}

TEST(QtFileFilter, TurnsTheDesignedFiltersIntoQtFiltersWithAllFilesForStarDotStar) {
  // Semicolons between patterns become spaces and the name and pattern pairs are joined with ";;".
  // The pattern *.* becomes a lone star, as a Qt wildcard with a dot would want a dot in the name.
  EXPECT_EQ(QtFileFilter("FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*"),
            "FASTA files (*.fasta *.fas);;Text files (*.txt);;All files (*)");
  EXPECT_EQ(QtFileFilter("FASTA file|*.fasta|Text file|*.txt|Any file|*.*"),
            "FASTA file (*.fasta);;Text file (*.txt);;Any file (*)");
}

}  // namespace
}  // namespace helixia
