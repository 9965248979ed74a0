// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using Saving = WindowTest;

const std::string kSaveFilters = "FASTA file|*.fasta|Text file|*.txt|Any file|*.*";

// The save takes what the box holds at the click, not what was read when the focus left it. The
// second text goes in after that read, and the file still gets its header without the trailing
// blanks, its bases in upper case on one line, and CRLF line ends.
TEST_F(Saving, SaveWritesWhatTheBoxHoldsWhenTheDialogCloses) {
  Paste("edDNA", ">first\nACGT");
  Box("edTranslation").setFocus();
  Fill("edDNA", ">edited  \nacgtac\ngt");  // changed after the last read
  const QString path = folder.FilePath("dna.fasta");
  dialogs.ChooseSaveFile(path);
  Click("btSaveDNA");
  EXPECT_EQ(ReadFile(path), ">edited\r\nACGTACGT\r\n");
  EXPECT_EQ(window.sHeader, ">edited");

  // Three codes per line split the seven bases into ACG, UAC and G. The .txt file gets no header
  // line, and no question comes up, since an unscripted one would fail the test.
  window.iCodesPerLine = 3;
  Paste("edRNA", "ACGUACG");
  const QString text = folder.FilePath("rna.txt");
  dialogs.ChooseSaveFile(text);
  Click("btSaveRNA");
  EXPECT_EQ(ReadFile(text), "ACG\r\nUAC\r\nG\r\n");
}

TEST_F(Saving, QuestionsComeBeforeAnythingIsWritten) {
  const QString path = WriteFile("out/old.fasta", "old");
  Paste("edDNA", "ACGT");
  dialogs.ChooseSaveFile(path);
  // Answers are taken in the order they are queued: yes to overwriting, then no to saving without
  // a header. The old content must outlive the first yes, so the file may be opened for writing
  // only after the last question.
  dialogs.AnswerQuestion(true);
  dialogs.AnswerQuestion(false);
  Click("btSaveDNA");
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{
                "Save sequence|File already exists. Do you want to override it?|question",
                "Save sequence|No FASTA header found. Save anyway?|question"}));
  EXPECT_EQ(ReadFile(path), "old");
  dialogs.ChooseSaveFile(path);
  dialogs.AnswerQuestion(true);
  dialogs.AnswerQuestion(true);
  Click("btSaveDNA");
  // Saving without a header still writes the header line, as a bare ">".
  EXPECT_EQ(ReadFile(path), ">\r\nACGT\r\n");
}

TEST_F(Saving, RejectedOrEmptyBoxWritesNothing) {
  const QString path = folder.FilePath("none.txt");
  Paste("edDNA", "ACGU");
  Box("edTranslation").setFocus();  // the box's editing done reports it once already
  dialogs.shown.clear();
  // Both scripted answers must be used up or the dialogs' destructor fails the test. So the file
  // dialog opens before the box is checked, for the rejected DNA as well as for the empty RNA box,
  // which is then passed over without a message.
  dialogs.ChooseSaveFile(path);
  Click("btSaveDNA");
  dialogs.ChooseSaveFile(path);
  Click("btSaveRNA");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  EXPECT_EQ(ReadFile(path), "<missing>");
  EXPECT_EQ(window.sDNA, "");
}

TEST_F(Saving, FirstSaveOpensInSequencesUntilALoadFromElsewhere) {
  const std::string here = folder.Path().toStdString();
  Paste("edDNA", "ACGT");
  dialogs.ChooseSaveFile(std::nullopt);
  Click("btSaveDNA");
  EXPECT_EQ(dialogs.shown.back(), "save|" + here + "/sequences|" + kSaveFilters);
  EXPECT_EQ(window.sSaveDir, here + "/sequences") << "kept although the dialog was cancelled";

  // A load made after the first save dialog no longer matters.
  dialogs.ChooseOpenFile(WriteFile("data/x.fasta", ">x\nACGT"));
  Click("btLoadDNA");
  dialogs.ChooseSaveFile(folder.FilePath("out/y.fasta"));
  // The folder has to exist before the click, because a save does not create it.
  QDir().mkpath(folder.FilePath("out"));
  Click("btSaveDNA");
  EXPECT_EQ(dialogs.shown.back(), "save|" + here + "/sequences|" + kSaveFilters);
  EXPECT_EQ(ReadFile(folder.FilePath("out/y.fasta")), ">x\r\nACGT\r\n");

  // From then on the dialog opens where the last file was saved.
  dialogs.ChooseSaveFile(std::nullopt);
  Click("btSaveProtein");
  EXPECT_EQ(dialogs.shown.back(), "save|" + here + "/out|" + kSaveFilters);
}

class FirstSaveAfterLoad : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirstSaveAfterLoad, OpensInTheLoadedFolderUnlessItIsSamples) {
  const std::string loadedFolder = GetParam();
  dialogs.ChooseOpenFile(WriteFile(QString::fromStdString(loadedFolder + "/a.fasta"), ">a\nAC"));
  Click("btLoadDNA");
  dialogs.ChooseSaveFile(std::nullopt);
  Click("btSaveDNA");
  // Only the exact folder "samples" is swapped for "sequences". A folder below it, such as
  // "samples/nested", is used as it is, so a comparison by prefix would break that case.
  const std::string expected = loadedFolder == "samples" ? "sequences" : loadedFolder;
  EXPECT_EQ(dialogs.shown.back(),
            "save|" + folder.Path().toStdString() + "/" + expected + "|" + kSaveFilters);
}

INSTANTIATE_TEST_SUITE_P(Folders, FirstSaveAfterLoad,
                         ::testing::Values("samples", "genomes", "samples/nested"));

TEST_F(Saving, AWriteErrorIsReportedAndTheNextCommandGoesOn) {
  Paste("edDNA", "ACGT");
  const QString path = folder.FilePath("missing/s.txt");
  dialogs.ChooseSaveFile(path);
  Click("btSaveDNA");
  const std::vector<std::string> messages = dialogs.Messages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0], "Error|Cannot create the file \"" + path.toStdString() +
                             "\": No such file or directory|error");
  // The chosen folder is remembered even though the write failed.
  EXPECT_EQ(window.sSaveDir, folder.FilePath("missing").toStdString());
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), "ACGU");
}

}  // namespace
}  // namespace helixia::testing
