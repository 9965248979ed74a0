// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QMimeData>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

// Drag and drop is played by sending an enter event and then a drop event straight to a box's
// viewport, so no real pointer or window system drag is involved. The tests then compare the box's
// text, the window's public fields and the messages recorded by the dialogs object. DropFiles
// turns local paths into URLs and hands them to Drop, which also takes plain text data.
class FileDrops : public WindowTest {
 protected:
  // Drags the data onto the box's text area and drops it there; false when the box
  // refused the drag.
  bool Drop(const char* box, QMimeData& data) {
    QWidget* area = Box(box).viewport();
    const QPoint middle = area->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    // A refused enter event ends the drag, as Qt delivers no drop to a widget that did not accept
    // it.
    if (!enter.isAccepted()) {
      return false;
    }
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    QCoreApplication::processEvents();  // the load runs once the drop is over
    return drop.isAccepted();
  }
  bool DropFiles(const char* box, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
      urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    return Drop(box, data);
  }
};

// The same file is dropped twice. The RNA box takes it: CRLF goes, acgu becomes upper case and the
// lines join to ACGUAC. The DNA box rejects it because of the U.
TEST_F(FileDrops, AFileDroppedOnABoxLoadsAsItsLoadButtonWould) {
  const QString path = WriteFile("data/one.fasta", ">seq1 drop\r\nacgu\r\nAC\r\n");
  Paste("edDNA", "ACGT");
  ASSERT_TRUE(DropFiles("edRNA", {path}));
  EXPECT_EQ(Text("edRNA"), ">seq1 drop\nACGUAC");
  EXPECT_EQ(Text("edDNA"), "") << "as a load, it empties the other boxes";
  EXPECT_EQ(Caption(), "RNA: seq1 drop");
  EXPECT_EQ(window.sRNA, "ACGUAC");
  EXPECT_EQ(window.sOpenDir, (folder.Path() + "/data").toStdString());

  ASSERT_TRUE(DropFiles("edDNA", {path}));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  EXPECT_EQ(Text("edDNA"), ">seq1 drop\r\nacgu\r\nAC\r\n") << "a rejected file keeps its own text";
  // The count covers both drops, so the good one brought up no dialog and the bad one just its
  // error.
  EXPECT_TRUE(dialogs.shown.size() == 1) << "no open dialog is shown for a drop";
}

// Opening a FIFO for reading normally blocks until a writer comes, so a loader has to look at the
// file's type before it reads. The drop itself is accepted; the refusal comes from the load.
TEST_F(FileDrops, ADroppedFifoIsRefusedWithTheLoadersMessage) {
  const QString path = folder.FilePath("pipe.fasta");
  ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(DropFiles("edDNA", {path}));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Error|Cannot load the file \"" + path.toStdString() +
                                     "\": it is not a regular file|error"});
}

TEST_F(FileDrops, SeveralFilesLoadNoneAndSaySo) {
  Paste("edDNA", "ACGT");
  ASSERT_TRUE(DropFiles("edDNA", {WriteFile("a.fasta", ">a\nAC"), WriteFile("b.fasta", ">b\nGT")}));
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Load sequence|Several files were dropped. One file at a "
                                     "time can be loaded.|information"});
  EXPECT_EQ(Text("edDNA"), "ACGT");
}

// This data has text but no URLs, so it takes the box's own path for dropped text. Drop's result
// is left unchecked; the text in the box and the lack of messages decide.
TEST_F(FileDrops, DroppedTextIsLeftToTheBox) {
  QMimeData data;
  data.setText("GATTACA");
  Box("edDNA").setFocus();
  Drop("edDNA", data);
  EXPECT_EQ(Text("edDNA"), "GATTACA");
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
}  // namespace helixia::testing
