// The commands of the DNA and RNA boxes: load, clear, editing done and save.
#include <QDir>

#include "text/save_folder.h"
#include "text/sequence_display.h"
#include "text/sequence_file.h"
#include "text/sequence_reader.h"
#include "text/text_file_loader.h"
#include "ui/common/memo_box.h"
#include "ui/dna/tf_dna.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

const QString kOpenFilters =
    QStringLiteral("FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*");
const QString kSaveFilters = QStringLiteral("FASTA file|*.fasta|Text file|*.txt|Any file|*.*");

}  // namespace

QPlainTextEdit& TfDNA::BoxOf(SequenceKind kind) const {
  switch (kind) {
    case SequenceKind::DNA:
      return *ui->edDNA;
    case SequenceKind::RNA:
      return *ui->edRNA;
    case SequenceKind::PROT:
      break;
  }
  return *ui->edProtein;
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
  // The polypeptide box is never upper-cased or checked.
  const bool nucleicAcid = kind != SequenceKind::PROT;
  SequenceText read = ReadSequence(kind, MemoBox(BoxOf(kind)), nucleicAcid && bLowercase,
                                   nucleicAcid && bExtended, prompter_);
  sHeader = std::move(read.header);
  std::string& sequence = SequenceOf(kind);
  sequence = std::move(read.sequence);
  return sequence;
}

void TfDNA::ShowSequence(QPlainTextEdit& box, const std::string& sequence,
                         std::int32_t codesPerLine) {
  MemoBox memo(box);
  DisplaySequence(memo, sHeader, sequence, codesPerLine, true);
}

void TfDNA::SetCaption(const std::string& caption) {
  ui->stSequence->setText(QString::fromStdString(caption));
}

// "DNA: " and the header's words, or the given caption when there is no header.
std::string TfDNA::HeaderCaption(SequenceKind kind, const char* withoutHeader) const {
  if (sHeader.empty()) {
    return std::string(withoutHeader) + " " + std::string(KindWord(kind)) + " sequence";
  }
  return std::string(KindWord(kind)) + ": " + sHeader.substr(1);
}

void TfDNA::LoadBox(SequenceKind kind) {
  const std::optional<QString> chosen =
      dialogs_.OpenFileName(this, QString::fromStdString(sOpenDir), kOpenFilters);
  if (!chosen) {
    return;
  }
  for (QPlainTextEdit* box : {ui->edDNA, ui->edRNA, ui->edProtein, ui->edTranslation}) {
    box->clear();
  }
  SetCaption({});
  sOpenDir = FolderOfFile(chosen->toStdString());
  QPlainTextEdit& box = BoxOf(kind);
  box.setPlainText(LoadTextFile(*chosen));
  if (ReadBox(kind).empty()) {
    return;  // the box keeps the file's own text
  }
  SetCaption(HeaderCaption(kind, "Unknown"));
  ShowSequence(box, SequenceOf(kind), iCodesPerLine);
}

void TfDNA::btLoadDNAClick() { LoadBox(SequenceKind::DNA); }

void TfDNA::btLoadRNAClick() { LoadBox(SequenceKind::RNA); }

void TfDNA::btClearDNAClick() { ui->edDNA->clear(); }

void TfDNA::btClearRNAClick() { ui->edRNA->clear(); }

void TfDNA::BoxEditingDone(SequenceKind kind) {
  const SequenceKind other = kind == SequenceKind::DNA ? SequenceKind::RNA : SequenceKind::DNA;
  BoxOf(other).clear();
  ui->edProtein->clear();
  SetCaption({});
  if (!ReadBox(kind).empty()) {
    SetCaption(HeaderCaption(kind, "Custom"));
  }
}

void TfDNA::edDNAEditingDone() { BoxEditingDone(SequenceKind::DNA); }

void TfDNA::edRNAEditingDone() { BoxEditingDone(SequenceKind::RNA); }

std::optional<std::string> TfDNA::AskSaveFileName() {
  sSaveDir = SaveDialogFolder(sOpenDir, sSaveDir, QDir::currentPath().toStdString());
  const std::optional<QString> chosen =
      dialogs_.SaveFileName(this, QString::fromStdString(sSaveDir), kSaveFilters);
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
