// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "text/file_error.h"

namespace helixia {
namespace {

TEST(QtDialogsOpenUrl, AMissingPageIsReportedNotHandedToABrowser) {
  QtDialogs dialogs;
  try {
    dialogs.OpenUrl(QUrl::fromLocalFile("/nonexistent/help.html"));
    ADD_FAILURE() << "no error for a missing page";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(),
                 "Cannot open the file \"/nonexistent/help.html\": it does not exist");
  }
}

TEST(NearestExistingFolder, IsTheFolderOrItsNearestExistingParent) {
  QTemporaryDir temporary;
  const QString root = temporary.path();
  ASSERT_TRUE(QDir(root).mkpath("data"));
  QFile file(root + "/notes.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
  EXPECT_EQ(QtFileFilter("FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*"),
            "FASTA files (*.fasta *.fas);;Text files (*.txt);;All files (*)");
  EXPECT_EQ(QtFileFilter("FASTA file|*.fasta|Text file|*.txt|Any file|*.*"),
            "FASTA file (*.fasta);;Text file (*.txt);;Any file (*)");
}

}  // namespace
}  // namespace helixia
