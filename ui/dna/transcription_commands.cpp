// Transcribe, Reverse complement and Reverse transcribe.
#include "core/transcription.h"
#include "ui/dna/tf_dna.h"
#include "ui_tf_dna.h"

namespace helixia {

// Empties the stale boxes, reads the source box, applies the routine and shows the
// result under the source's header.
void TfDNA::Transform(std::initializer_list<QPlainTextEdit*> emptied, SequenceKind source,
                      std::string (*routine)(std::string_view), std::string& result,
                      QPlainTextEdit& target) {
  EmptyBoxes(emptied);
  const std::string& sequence = ReadBox(source);
  if (sequence.empty()) {
    return;
  }
  result = routine(sequence);
  ShowSequence(target, result, iCodesPerLine);
}

void TfDNA::btTranscriptionClick() {
  Transform({ui->edRNA, ui->edProtein, ui->edTranslation}, SequenceKind::DNA, &Transcribe, sRNA,
            *ui->edRNA);
}

void TfDNA::btRevComplClick() {
  Transform({ui->edRNA, ui->edProtein, ui->edTranslation}, SequenceKind::DNA, &ReverseComplement,
            sDNA, *ui->edDNA);
}

void TfDNA::btRevTranscriptionClick() {
  Transform({ui->edDNA}, SequenceKind::RNA, &ReverseTranscribe, sDNA, *ui->edDNA);
}

}  // namespace helixia
