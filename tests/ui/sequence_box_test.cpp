// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QMenu>
#include <QTextDocument>

#include "ui/widgets/elided_label.h"

#include "text/text_file_loader.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using SequenceBoxes = WindowTest;

const std::string kOpenFilters = "FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*";
constexpr const char* kInvalidDNA = "Data error|Invalid DNA sequence!|error";
constexpr const char* kInvalidRNA = "Data error|Invalid RNA sequence!|error";

TEST_F(SequenceBoxes, LoadShowsTheFileInTheStandardLayoutUnderItsHeader) {
  // The 90 bases are split 80 and 10 in the file but come out as 72 and 18 in the box, so the
  // file's own line breaks are dropped before the sequence is laid out again.
  const QByteArray lines = QByteArray(80, 'a') + "\r\n" + QByteArray(10, 'c') + "\r\n";
  const QString path = WriteFile("samples/one.fasta", ">seq1 Homo sapiens\r\n" + lines);
  Paste("edRNA", "ACGU");
  dialogs.ChooseOpenFile(path);
  Click("btLoadDNA");
  EXPECT_EQ(dialogs.shown.front(),
            "open|" + folder.Path().toStdString() + "/samples|" + kOpenFilters);
  EXPECT_EQ(Text("edDNA"), ">seq1 Homo sapiens\n" + std::string(72, 'A') + "\n" +
                               std::string(8, 'A') + std::string(10, 'C'));
  EXPECT_EQ(Caption(), "DNA: seq1 Homo sapiens");
  EXPECT_EQ(Text("edRNA"), "") << "every load empties all four boxes";
  EXPECT_EQ(window.sHeader, ">seq1 Homo sapiens");
  // The window keeps the sequence in upper case and without line breaks, whatever the layout in
  // the box.
  EXPECT_EQ(window.sDNA, std::string(80, 'A') + std::string(10, 'C'));

  // The next open dialog starts in the folder of the file loaded last.
  const QString elsewhere = WriteFile("data/two.txt", "ACGU\n");
  dialogs.ChooseOpenFile(elsewhere);
  Click("btLoadRNA");
  // This dialog still opens in "samples": the folder of the file chosen in it counts only from the
  // next dialog on.
  EXPECT_EQ(dialogs.shown.back(),
            "open|" + folder.Path().toStdString() + "/samples|" + kOpenFilters);
  EXPECT_EQ(Caption(), "Unknown RNA sequence");
  EXPECT_EQ(Text("edRNA"), "ACGU");
  dialogs.ChooseOpenFile(std::nullopt);
  Click("btLoadDNA");
  EXPECT_EQ(dialogs.shown.back(), "open|" + folder.Path().toStdString() + "/data|" + kOpenFilters);
  EXPECT_EQ(Text("edRNA"), "ACGU") << "a cancelled load changes nothing";
  EXPECT_EQ(Caption(), "Unknown RNA sequence");
  EXPECT_EQ(window.sOpenDir, (folder.Path() + "/data").toStdString());
}

// One load whose sequence is refused. The name labels the case in test output and also selects the
// one case that changes a setting first.
struct RejectedLoad {
  const char* name;
  const char* button;
  QByteArray bytes;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const RejectedLoad& c, std::ostream* os) { *os << c.name; }

class RejectedLoads : public WindowTest, public ::testing::WithParamInterface<RejectedLoad> {};

TEST_P(RejectedLoads, KeepTheFileTextAndAnEmptyCaption) {
  const RejectedLoad& c = GetParam();
  const QString path = WriteFile("f.fasta", c.bytes);
  if (std::string(c.name) == "lowercase refused") {
    // Lowercase letters are accepted until this setting is switched, so the switch must come
    // before the load.
    Trigger("mSettingsLC");
  }
  dialogs.ChooseOpenFile(path);
  Click(c.button);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
  const char* box = std::string(c.button) == "btLoadDNA" ? "edDNA" : "edRNA";
  // The CRLF line ends of the first case must still be there: a refused file is not put into the
  // standard layout.
  EXPECT_EQ(Text(box), c.bytes.toStdString()) << "the file's own bytes, line ends and all";
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(window.sHeader, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedLoads,
    ::testing::Values(RejectedLoad{"lowercase refused", "btLoadDNA", ">s\r\nacgt\r\n", kInvalidDNA},
                      RejectedLoad{"DNA loaded as RNA", "btLoadRNA", ">s\nACGT\n", kInvalidRNA},
                      RejectedLoad{"extended codes refused", "btLoadDNA", "ACGTN", kInvalidDNA}));

TEST_F(SequenceBoxes, LoadDropsAByteOrderMarkAndReadsLatin1AndEveryLineEnding) {
  dialogs.ChooseOpenFile(
      WriteFile("bom.fasta", "\xEF\xBB\xBF>caf\xC3\xA9 \xE2\x80\x93 1\rAC\rGT\r"));
  Click("btLoadDNA");
  EXPECT_EQ(Text("edDNA"), ">caf\xC3\xA9 \xE2\x80\x93 1\nACGT");
  EXPECT_EQ(Caption(), "DNA: caf\xC3\xA9 \xE2\x80\x93 1");
  // A lone E9 byte before a line break is not valid UTF-8, so the file is read as Latin-1 and the
  // letter comes out as the two bytes C3 A9. This file also mixes LF and CRLF.
  dialogs.ChooseOpenFile(WriteFile("latin1.fasta", ">Jos\xE9\nAC\r\nGT"));
  Click("btLoadDNA");
  EXPECT_EQ(Caption(), "DNA: Jos\xC3\xA9");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SequenceBoxes, LongHeaderShowsWholeInTheCaptionAndShortInTheBox) {
  const std::string header = ">" + std::string(120, 'h');
  dialogs.ChooseOpenFile(WriteFile("long.fasta", QByteArray::fromStdString(header + "\nACGT")));
  Click("btLoadDNA");
  EXPECT_EQ(Caption(), "DNA: " + header.substr(1));
  // The header of 121 characters is cut to 87 and three dots, 90 in all.
  EXPECT_EQ(Text("edDNA"), header.substr(0, 87) + "...\nACGT");
  // Transcription reads the box again, so from here on the window knows only the shortened header.
  Click("btTranscription");
  EXPECT_EQ(window.sHeader, header.substr(0, 87) + "...") << "the next read takes the box's header";
}

TEST_F(SequenceBoxes, EmptyFileAndHeaderOnlyFileShowTheirTextSilently) {
  dialogs.ChooseOpenFile(WriteFile("empty.txt", ""));
  Click("btLoadDNA");
  EXPECT_EQ(Text("edDNA"), "");
  dialogs.ChooseOpenFile(WriteFile("header.fasta", ">only a header\r\n"));
  Click("btLoadRNA");
  // With no sequence to lay out, the text stays as the file has it, CRLF included, and the caption
  // stays empty.
  EXPECT_EQ(Text("edRNA"), ">only a header\r\n");
  EXPECT_EQ(Caption(), "");
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A file that must be refused before its content is used. The name tells MakeTarget what to
// create, and the reason is a part of the expected message.
struct RefusedFile {
  const char* name;
  std::string reason;
};

void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

class RefusedFiles : public WindowTest, public ::testing::WithParamInterface<RefusedFile> {
 protected:
  // Makes the file system object that the case name asks for and returns its path. A name not
  // listed here falls through to the oversized file, so a new case needs its own branch.
  QString MakeTarget() {
    const std::string name = GetParam().name;
    if (name == "folder") {
      QDir(folder.Path()).mkdir("folder.fasta");
      return folder.FilePath("folder.fasta");
    }
    if (name == "fifo") {
      const QString path = folder.FilePath("pipe.fasta");
      // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
      // loader that opened it without checking its type would hang the test.
      EXPECT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
      return path;
    }
    if (name == "device") {
      // Reading this device never reaches an end, so it too must be refused by its type.
      return "/dev/zero";
    }
    if (name == "missing") {
      return folder.FilePath("gone.fasta");
    }
    QFile big(folder.FilePath("big.fasta"));  // sparse: takes no room on disk
    EXPECT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. Growing the file by
    // resize writes no data.
    EXPECT_TRUE(big.resize(kLargestLoadedFile + 1));
    return big.fileName();
  }
};

TEST_P(RefusedFiles, AreReportedWithoutHangingAndTheNextCommandWorks) {
  const QString path = MakeTarget();
  Paste("edRNA", "ACGU");
  dialogs.ChooseOpenFile(path);
  Click("btLoadDNA");
  const std::vector<std::string> messages = dialogs.Messages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_TRUE(messages[0].starts_with("Error|Cannot ")) << messages[0];
  EXPECT_NE(messages[0].find(path.toStdString()), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(GetParam().reason), std::string::npos) << messages[0];
  EXPECT_TRUE(messages[0].ends_with("|error")) << messages[0];
  // The boxes are emptied only once the file has been read, unlike a file that reads well but
  // holds a wrong sequence.
  EXPECT_EQ(Text("edRNA"), "ACGU") << "a file that cannot be read loses nothing typed";
  // The folder is remembered even when the load fails. For the folder case it is the parent, not
  // the folder that was chosen.
  EXPECT_EQ(window.sOpenDir, QFileInfo(path).path().toStdString());

  dialogs.ChooseOpenFile(WriteFile("good.fasta", ">g\nACGT"));
  Click("btLoadDNA");
  EXPECT_EQ(Text("edDNA"), ">g\nACGT");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFiles,
                         ::testing::Values(RefusedFile{"folder", "not a regular file"},
                                           RefusedFile{"fifo", "not a regular file"},
                                           RefusedFile{"device", "not a regular file"},
                                           RefusedFile{"missing", "No such file or directory"},
                                           RefusedFile{"too large", "larger than 512 MiB"}));

// Lines longer than the box can lay out quickly are shown broken; reads and saved files
// see one line, as the display format asks.
TEST_F(SequenceBoxes, VeryLongLinesAreShownBrokenButReadAndSavedWhole) {
  // The 10,000 bases are shown in pieces of 4095, 4095 and 1810.
  const std::string dna(10'000, 'A');
  const std::string broken =
      dna.substr(0, 4095) + "\n" + dna.substr(4095, 4095) + "\n" + dna.substr(8190);
  // The input box opens while the menu command runs, so its answer has to be queued first. With 0
  // the layout breaks no lines, which leaves the whole sequence as one line.
  dialogs.AnswerInput("0");
  Trigger("mSettingsDisplay");
  dialogs.ChooseOpenFile(WriteFile("one line.fasta", QByteArray::fromStdString(">h\n" + dna)));
  Click("btLoadDNA");
  EXPECT_EQ(Text("edDNA"), ">h\n" + broken);
  const QString saved = folder.FilePath("saved.fasta");
  dialogs.ChooseSaveFile(saved);
  Click("btSaveDNA");
  // The breaks put in for display must not reach the file: the sequence is saved as a single line.
  EXPECT_EQ(ReadFile(saved), ">h\r\n" + dna + "\r\n");
  // A rejected file stays as it is, only its long lines broken.
  dialogs.ChooseOpenFile(WriteFile("rejected.txt", QByteArray::fromStdString(dna + "U")));
  Click("btLoadDNA");
  EXPECT_EQ(dialogs.Messages().back(), kInvalidDNA);
  // The U that makes this DNA invalid lands at the end of the third piece, which grows to 1811
  // characters.
  EXPECT_EQ(Text("edDNA"), broken + "U");
}

TEST_F(SequenceBoxes, EditingDoneRereadsTheBoxWhenTheFocusMovesWithinTheWindow) {
  Paste("edTranslation", "report");
  Paste("edProtein", "MA");
  Paste("edRNA", "ACGU");
  // Moving the focus raises editing done for the box that loses it. Reading the typed DNA empties
  // the RNA and polypeptide boxes, whose content no longer belongs to it, but leaves the report
  // alone.
  Box("edDNA").setFocus();
  QTest::keyClicks(&Box("edDNA"), "acgt");
  Box("edRNA").setFocus();  // the RNA box is reached by a click, not by Tab
  EXPECT_EQ(Caption(), "Custom DNA sequence");
  EXPECT_EQ(Text("edRNA"), "");
  EXPECT_EQ(Text("edProtein"), "");
  EXPECT_EQ(Text("edTranslation"), "report");
  EXPECT_EQ(Text("edDNA"), "acgt") << "the box keeps the typed layout";
  EXPECT_EQ(window.sDNA, "ACGT");

  // The same holds the other way round: reading the RNA box takes the caption from its header and
  // empties the DNA box.
  Paste("edRNA", ">r1 mine\nAC\nGU");
  Box("edDNA").setFocus();
  EXPECT_EQ(Caption(), "RNA: r1 mine");
  EXPECT_EQ(Text("edDNA"), "");

  Paste("edRNA", "ACGT");
  Click("btClearDNA");  // the button takes the focus: editing done comes first
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kInvalidRNA});
  // A sequence that is refused also clears the caption, so no name of an earlier sequence stays on
  // show.
  EXPECT_EQ(Caption(), "");
}

TEST_F(SequenceBoxes, EditingDoneIsNotRaisedWhenAnotherWindowTakesTheFocus) {
  // This text would be refused if it were read, so a missing message shows that no read took
  // place. The caption from the start of the program staying in place shows the same.
  Paste("edDNA", "not DNA");
  genCode.show();
  QApplication::setActiveWindow(&genCode);
  // The focus change is complete only when the other window is active; checking earlier could pass
  // without anything having happened.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&genCode));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(Caption(), "Sample nucleic acids sequence");
}

TEST_F(SequenceBoxes, EditingDoneIsNotRaisedWhenAMenuOpens) {
  Paste("edDNA", "not DNA");
  auto& menu = *window.findChild<QMenu*>("mSettings");
  // popup returns at once, where exec would wait for the menu to close and stop the test here.
  menu.popup(window.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.close();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(Caption(), "Sample nucleic acids sequence");
  Box("edRNA").setFocus();  // a control of the window: now the box is read
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kInvalidDNA});
}

TEST_F(SequenceBoxes, ClearEmptiesOnlyItsBox) {
  dialogs.ChooseOpenFile(WriteFile("s.fasta", ">s\nACGT"));
  Click("btLoadDNA");
  Paste("edTranslation", "report");
  // Leaving the box first gets any rereading over with, so what follows the click is the work of
  // the clear button alone.
  Box("edTranslation").setFocus();
  Click("btClearDNA");
  EXPECT_EQ(Text("edDNA"), "");
  // Clearing touches only what is shown: the caption and the sequence kept by the window stay.
  EXPECT_EQ(Caption(), "DNA: s");
  EXPECT_EQ(window.sDNA, "ACGT");
  EXPECT_EQ(Text("edTranslation"), "report");
  Paste("edRNA", "ACGU");
  Box("edTranslation").setFocus();
  Click("btClearRNA");
  EXPECT_EQ(Text("edRNA"), "");
}

// Reading one box empties the other, so an unchanged box must not be read when it loses the focus.
// Otherwise a mere look into the empty RNA box would wipe the typed DNA.
TEST_F(SequenceBoxes, ClickingIntoAnUnchangedBoxAndOutKeepsWhatTheUserTyped) {
  Box("edDNA").setFocus();
  QTest::keyClicks(&Box("edDNA"), "acgtac");
  Box("edRNA").setFocus();  // a look into the empty RNA box
  EXPECT_EQ(Caption(), "Custom DNA sequence");
  Click("btTranscription");  // the RNA box loses the focus unchanged: nothing happens
  EXPECT_EQ(Text("edDNA"), "acgtac");
  EXPECT_EQ(Text("edRNA"), "ACGUAC");
  EXPECT_EQ(Caption(), "Custom DNA sequence");
  EXPECT_TRUE(dialogs.Messages().empty());

  // A box the program filled counts as unchanged too.
  Box("edRNA").setFocus();
  Box("edDNA").setFocus();
  EXPECT_EQ(Text("edDNA"), "acgtac");
  EXPECT_EQ(Caption(), "Custom DNA sequence");
}

TEST_F(SequenceBoxes, TypingDeletingAndUndoingAreChangesThatEditingDoneRereads) {
  Paste("edDNA", "ACGT");
  Box("edRNA").setFocus();
  EXPECT_EQ(window.sDNA, "ACGT");

  Box("edDNA").setFocus();
  // The caret goes to the end so that Backspace removes the final T and turns ACGT into ACG.
  Edit("edDNA").SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  QTest::keyClick(&Box("edDNA"), Qt::Key_Backspace);
  Box("edRNA").setFocus();
  EXPECT_EQ(window.sDNA, "ACG") << "a deletion is a change";

  Box("edDNA").setFocus();
  // The undo history must outlast the read made when the focus left the box, or there would be
  // nothing to bring back.
  QTest::keyClick(&Box("edDNA"), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Text("edDNA"), "ACGT");
  Box("edRNA").setFocus();
  EXPECT_EQ(window.sDNA, "ACGT") << "an undo is a change";

  Box("edDNA").setFocus();
  QTest::keyClicks(&Box("edDNA"), "u");
  Box("edRNA").setFocus();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kInvalidDNA});
  // Refused text is marked as read as well. Going in and out without typing therefore adds no
  // second message.
  Box("edDNA").setFocus();
  Box("edRNA").setFocus();
  EXPECT_EQ(dialogs.Messages().size(), 1U) << "a read box is not reported again unchanged";
}

TEST_F(SequenceBoxes, MarkupInAHeaderIsShownAsWrittenNeverRendered) {
  QByteArray nested;
  // Fifty nested tables are costly to lay out as rich text, and the image names a local file that
  // rendering would try to load. Both make it matter that the caption stays plain text.
  for (int level = 0; level < 50; ++level) {
    nested += "<table><tr><td>";
  }
  const QByteArray header = ">" + nested + "<b>bold</b><img src=\"/etc/x.png\">";
  dialogs.ChooseOpenFile(WriteFile("markup.fasta", header + "\nACGT"));
  Click("btLoadDNA");
  auto& caption = Find<ElidedLabel>(window, "stSequence");
  EXPECT_EQ(caption.textFormat(), Qt::PlainText);
  EXPECT_EQ(Caption(), "DNA: " + header.mid(1).toStdString());
  EXPECT_TRUE(caption.ShownText().startsWith("DNA: <table><tr><td>"));
  window.grab();  // paints the caption: plain text lays out at once
}

TEST_F(SequenceBoxes, LongCaptionIsCutWithDotsAndShownWholeInItsToolTip) {
  // The 150 letters without a space make the caption too wide for the label, and the tags and
  // ampersand show whether the text is escaped where it has to be.
  const std::string words = "chromosome 7 <i>sapiens</i> & more, " + std::string(150, 'x');
  dialogs.ChooseOpenFile(WriteFile("long.fasta", QByteArray::fromStdString(">" + words + "\nAC")));
  Click("btLoadDNA");
  auto& caption = Find<ElidedLabel>(window, "stSequence");
  EXPECT_EQ(Caption(), "DNA: " + words);
  const QString shown = caption.ShownText();
  EXPECT_TRUE(shown.startsWith("DNA: chromosome 7 <i>sapiens</i>")) << shown.toStdString();
  // The cut may end in the single ellipsis character or in three dots, depending on the font, so
  // both are accepted.
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)) || shown.endsWith("...")) << shown.toStdString();
  EXPECT_LE(caption.fontMetrics().horizontalAdvance(shown), caption.contentsRect().width());
  // A tool tip may be taken as rich text, so it holds HTML. Turning it back into plain text must
  // give the caption with its tags still readable, which works only if they were escaped.
  QTextDocument tip;
  tip.setHtml(caption.toolTip());
  EXPECT_EQ(tip.toPlainText().toStdString(), "DNA: " + words);

  // The shorter caption must also remove the old tool tip, which would otherwise still name the
  // earlier sequence.
  Paste("edDNA", "ACGT");
  Box("edRNA").setFocus();
  EXPECT_EQ(caption.ShownText(), "Custom DNA sequence");
  EXPECT_EQ(caption.toolTip(), "") << "a caption that fits needs no tool tip";
}

}  // namespace
}  // namespace helixia::testing
