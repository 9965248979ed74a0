// SPDX-License-Identifier: GPL-3.0-or-later
// Translate, 3-letter code and the polypeptide's Save.
#include "core/translation.h"
#include "text/sequence_file.h"
#include "text/translation_report.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// The core's warning, in English there; it is translated where it is shown.
constexpr const char* kNoStartCodonCaptionSource =
    QT_TRANSLATE_NOOP("helixia::TfDNA", "RNA translation");
constexpr const char* kNoStartCodonTextSource =
    QT_TRANSLATE_NOOP("helixia::TfDNA", "No start codon found!");
static_assert(kNoStartCodonCaption == std::string_view(kNoStartCodonCaptionSource));
static_assert(kNoStartCodonText == std::string_view(kNoStartCodonTextSource));

// Codes per line lowered to a multiple of 3, so no three-letter code is split; a width of
// 1 or 2 keeps one code a line rather than becoming 0, which would put all on one line.
std::int32_t WholeThreeLetterCodes(std::int32_t codesPerLine) {
  if (codesPerLine > 0 && codesPerLine < 3) {
    return 3;
  }
  return codesPerLine - codesPerLine % 3;
}

}  // namespace

void TfDNA::WarnNoStartCodon() {
  prompter_.Notify(tr(kNoStartCodonCaptionSource).toStdString(),
                   tr(kNoStartCodonTextSource).toStdString(), MessageIcon::Warning);
}

TranslationResult TfDNA::TranslateRna(std::int64_t frame) {
  const WarningCallback warn = [this](std::string_view, std::string_view) { WarnNoStartCodon(); };
  TranslationResult result =
      Translate(sRNA, GenCodeWindow().GeneticCode, frame, bStartCodon, bStopCodon, warn);
  KeepTranslation(result);
  return result;
}

void TfDNA::KeepTranslation(const TranslationResult& result) {
  sProtein = result.polypeptide;
  iTranslStart = static_cast<std::int32_t>(result.start);
  iTranslEnd = static_cast<std::int32_t>(result.end);
  sStopCodon = result.stopCodon;
}

void TfDNA::btTranslationRNAClick() {
  EmptyBoxes({ui_->edProtein});
  if (ReadBox(SequenceKind::RNA).empty()) {
    return;
  }
  const TranslationSettings settings{bStartCodon, bStopCodon,
                                     bStartCodon ? 1 : ui_->cobRFrame->currentText().toInt()};
  const TranslationResult result = TranslateRna(settings.frame);
  if (sProtein.empty()) {
    return;
  }
  ShowSequence(*ui_->edProtein, sProtein, iCodesPerLine);
  LinkCodons(StretchOf(result, bStartCodon, bStopCodon), 1);
  bCode3 = false;
  ui_->edTranslation->clear();
  const std::array<std::string, 4> report = TranslationReport(result, settings);
  std::string text = report[0];
  for (std::size_t line = 1; line < report.size(); ++line) {
    text += "\n" + report[line];
  }
  ui_->edTranslation->setPlainText(QString::fromStdString(text));
}

void TfDNA::btCode3Click() {
  if (bCode3) {
    return;
  }
  bCode3 = true;
  ReadBox(SequenceKind::PROT);
  const std::string threeLetter = ToThreeLetterCode(sProtein);
  // The codons stay linked with the amino acids, now three codes each.
  const std::optional<TranslatedStretch> linked = LinkedStretch();
  EmptyBoxes({ui_->edProtein});
  ShowSequence(*ui_->edProtein, threeLetter, WholeThreeLetterCodes(iCodesPerLine));
  if (linked) {
    LinkCodons(*linked, 3);
  }
}

void TfDNA::btSaveProteinClick() {
  const std::optional<std::string> fileName = AskSaveFileName();
  if (!fileName || ReadBox(SequenceKind::PROT).empty()) {
    return;
  }
  const std::int32_t codesPerLine = bCode3 ? WholeThreeLetterCodes(iCodesPerLine) : iCodesPerLine;
  SaveSequence(*fileName, sHeader, sProtein, codesPerLine, prompter_);
}

}  // namespace helixia
