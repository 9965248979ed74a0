// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the DNA and RNA boxes: load, clear, editing done and save.
#include <QDir>
#include <vector>

#include "text/invalid_character.h"
#include "text/save_folder.h"
#include "text/sequence_display.h"
#include "text/sequence_file.h"
#include "text/sequence_reader.h"
#include "text/shown_lines.h"
#include "text/text_file_loader.h"
#include "ui/dialogs/command_guard.h"
#include "ui/dna/tf_dna.h"
#include "ui/widgets/sequence_box.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// Keeps the reader's messages to show them later; the reader asks no questions.
class DeferredNotices final : public Prompter {
 public:
  void Notify(std::string_view caption, std::string_view text, MessageIcon icon) override {
    notices_.push_back({std::string(caption), std::string(text), icon});
  }
  bool Confirm(std::string_view, std::string_view) override { return false; }

  void ShowThrough(Prompter& prompter) const {
    for (const Notice& notice : notices_) {
      prompter.Notify(notice.caption, notice.text, notice.icon);
    }
  }

 private:
  struct Notice {
    std::string caption;
    std::string text;
    MessageIcon icon;
  };
  std::vector<Notice> notices_;
};

}  // namespace

SequenceEdit& TfDNA::BoxOf(SequenceKind kind) const {
  switch (kind) {
    case SequenceKind::DNA:
      return *ui_->edDNA;
    case SequenceKind::RNA:
      return *ui_->edRNA;
    case SequenceKind::PROT:
      break;
  }
  return *ui_->edProtein;
}

std::string& TfDNA::SequenceOf(SequenceKind kind) {
  switch (kind) {
    case SequenceKind::DNA:
      return sDNA;
    case SequenceKind::RNA:
      return sRNA;
    case SequenceKind::PROT:
      break;
  }
  return sProtein;
}

const std::string& TfDNA::ReadBox(SequenceKind kind) {
  SequenceBox box(BoxOf(kind));
  // What the program has read counts as unchanged until the user edits it again.
  box.MarkUnmodified();
  const std::string& sequence =
      KeepRead(kind, ReadSequence(kind, box, bLowercase, bExtended, prompter_, TakeRead(kind)));
  if (sequence.empty()) {
    ShowFirstInvalidCharacter(kind);
  }
  return sequence;
}

const std::string& TfDNA::ReadText(SequenceKind kind, std::string_view text, Prompter& prompter) {
  return KeepRead(kind,
                  ReadSequenceText(kind, text, bLowercase, bExtended, prompter, TakeRead(kind)));
}

SequenceText TfDNA::TakeRead(SequenceKind kind) {
  return {std::move(sHeader), std::move(SequenceOf(kind))};
}

const std::string& TfDNA::KeepRead(SequenceKind kind, SequenceText read) {
  sHeader = std::move(read.header);
  std::string& sequence = SequenceOf(kind);
  sequence = std::move(read.sequence);
  return sequence;
}

void TfDNA::ShowSequence(SequenceEdit& box, const std::string& sequence,
                         std::int32_t codesPerLine) const {
  SequenceBox shown(box);
  DisplaySequence(shown, sHeader, sequence, ShownCodesPerLine(codesPerLine), true);
}

void TfDNA::SetCaption(const QString& caption) { ui_->stSequence->SetCaption(caption); }

// "DNA: " and the header's words, or the caption of a sequence without a header; one
// sentence per kind, so that a translation can name the nucleic acid its own way.
QString TfDNA::HeaderCaption(SequenceKind kind, Origin origin) const {
  const bool dna = kind == SequenceKind::DNA;
  if (!sHeader.empty()) {
    const QString words = QString::fromStdString(sHeader.substr(1));
    //: %1 is the words of the sequence's FASTA header.
    return (dna ? tr("DNA: %1") : tr("RNA: %1")).arg(words);
  }
  if (origin == Origin::Loaded) {
    return dna ? tr("Unknown DNA sequence") : tr("Unknown RNA sequence");
  }
  return dna ? tr("Custom DNA sequence") : tr("Custom RNA sequence");
}

void TfDNA::LoadBox(SequenceKind kind) {
  const std::optional<QString> chosen =
      dialogs_.OpenFileName(this, QString::fromStdString(sOpenDir),
                            //: Names and patterns alternate, split by "|"; only the names change.
                            tr("FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*"));
  if (chosen) {
    LoadFile(kind, *chosen);
  }
}

void TfDNA::LoadFile(SequenceKind kind, const QString& path) {
  sOpenDir = FolderOfFile(path.toStdString());
  // Read before the boxes are emptied: a file that cannot be read costs nothing typed.
  LoadText(kind, LoadTextFile(path.toStdString()));
}

void TfDNA::OpenFiles(const QStringList& paths) {
  if (paths.isEmpty()) {
    return;
  }
  RunCommand(this, dialogs_, [this, &paths] {
    sOpenDir = FolderOfFile(paths.constFirst().toStdString());
    std::string text = LoadTextFile(paths.constFirst().toStdString());
    const SequenceKind kind = OnlyRnaAccepts(text) ? SequenceKind::RNA : SequenceKind::DNA;
    LoadText(kind, std::move(text));
  });
  // Told over the loaded file, which shows which one was taken.
  if (paths.size() > 1) {
    dialogs_.Message(this, tr("Load sequence"),
                     tr("Several files were named. One file at a time can be loaded, so only "
                        "the first one is."),
                     MessageIcon::Information);
  }
}

bool TfDNA::OnlyRnaAccepts(std::string_view text) const {
  DeferredNotices unshown;
  const auto accepts = [&](SequenceKind kind) {
    return !ReadSequenceText(kind, text, bLowercase, bExtended, unshown).sequence.empty();
  };
  return !accepts(SequenceKind::DNA) && accepts(SequenceKind::RNA);
}

void TfDNA::LoadText(SequenceKind kind, std::string text) {
  EmptyBoxes({ui_->edDNA, ui_->edRNA, ui_->edProtein});
  ui_->edTranslation->clear();
  SetCaption({});
  // The file's text is read as the box would hold it, without filling the box twice.
  // A rejection is shown once the box holds the rejected text, as after a fill.
  DeferredNotices notices;
  const std::string& sequence = ReadText(kind, text, notices);
  if (sequence.empty()) {
    // The box keeps the file's own text, very long lines shown broken; the first invalid
    // character is told of by the file's own lines.
    const std::optional<InvalidCharacter> inFile =
        FirstInvalidCharacter(kind, text, bLowercase, bExtended);
    SequenceBox(BoxOf(kind)).AppendLines(BreakLongLines(std::move(text)));
    notices.ShowThrough(prompter_);
    ShowFirstInvalidCharacter(kind, inFile);
    return;
  }
  std::string().swap(text);  // the file's text is not needed again: room for the display
  SetCaption(HeaderCaption(kind, Origin::Loaded));
  ShowSequence(BoxOf(kind), sequence, iCodesPerLine);
}

void TfDNA::btLoadDNAClick() { LoadBox(SequenceKind::DNA); }

void TfDNA::btLoadRNAClick() { LoadBox(SequenceKind::RNA); }

void TfDNA::BoxFilesDropped() {
  dialogs_.Message(this, tr("Load sequence"),
                   tr("Several files were dropped. One file at a time can be loaded."),
                   MessageIcon::Information);
}

void TfDNA::btClearDNAClick() { EmptyBoxes({ui_->edDNA}); }

void TfDNA::btClearRNAClick() { EmptyBoxes({ui_->edRNA}); }

void TfDNA::EmptyBoxes(std::initializer_list<SequenceEdit*> boxes) {
  for (SequenceEdit* box : boxes) {
    SequenceBox(*box).Clear();
  }
}

void TfDNA::BoxEditingDone(SequenceKind kind) {
  const SequenceKind other = kind == SequenceKind::DNA ? SequenceKind::RNA : SequenceKind::DNA;
  EmptyBoxes({&BoxOf(other), ui_->edProtein});
  SetCaption({});
  if (!ReadBox(kind).empty()) {
    SetCaption(HeaderCaption(kind, Origin::Custom));
  }
}

void TfDNA::edDNAEditingDone() { BoxEditingDone(SequenceKind::DNA); }

void TfDNA::edRNAEditingDone() { BoxEditingDone(SequenceKind::RNA); }

std::optional<std::string> TfDNA::AskSaveFileName() {
  sSaveDir = SaveDialogFolder(sOpenDir, sSaveDir, QDir::currentPath().toStdString());
  const std::optional<QString> chosen =
      dialogs_.SaveFileName(this, QString::fromStdString(sSaveDir),
                            //: Names and patterns alternate, split by "|"; only the names change.
                            tr("FASTA file|*.fasta|Text file|*.txt|Any file|*.*"));
  if (!chosen) {
    return std::nullopt;
  }
  std::string fileName = chosen->toStdString();
  sSaveDir = FolderOfFile(fileName);
  return fileName;
}

void TfDNA::SaveBox(SequenceKind kind) {
  const std::optional<std::string> fileName = AskSaveFileName();
  if (!fileName) {
    return;
  }
  const std::string& sequence = ReadBox(kind);
  if (!sequence.empty()) {
    SaveSequence(*fileName, sHeader, sequence, iCodesPerLine, prompter_);
  }
}

void TfDNA::btSaveDNAClick() { SaveBox(SequenceKind::DNA); }

void TfDNA::btSaveRNAClick() { SaveBox(SequenceKind::RNA); }

}  // namespace helixia
