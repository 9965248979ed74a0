// SPDX-License-Identifier: GPL-3.0-or-later
// Transcribe, Reverse complement and Reverse transcribe.
#include "core/transcription.h"
#include "ui/dna/tf_dna.h"
#include "ui_tf_dna.h"

namespace helixia {

// Empties the stale boxes, reads the source box, applies the routine and shows the
// result under the source's header. The result is made in its field's own room (the
// sequence read itself, for the reverse complement). True when it showed a result.
bool TfDNA::Transform(std::initializer_list<SequenceEdit*> emptied, SequenceKind source,
                      void (*routine)(std::string&), std::string& result, SequenceEdit& target) {
  EmptyBoxes(emptied);
  const std::string& sequence = ReadBox(source);
  if (sequence.empty()) {
    return false;
  }
  if (&result != &sequence) {
    result.assign(sequence);
  }
  routine(result);
  ShowSequence(target, result, iCodesPerLine);
  return true;
}

void TfDNA::btTranscriptionClick() {
  ui_->edTranslation->clear();
  if (Transform({ui_->edRNA, ui_->edProtein}, SequenceKind::DNA, &TranscribeInPlace, sRNA,
                *ui_->edRNA)) {
    LinkBases();
  }
}

void TfDNA::btRevComplClick() {
  ui_->edTranslation->clear();
  Transform({ui_->edRNA, ui_->edProtein}, SequenceKind::DNA, &ReverseComplementInPlace, sDNA,
            *ui_->edDNA);
}

void TfDNA::btRevTranscriptionClick() {
  if (Transform({ui_->edDNA}, SequenceKind::RNA, &ReverseTranscribeInPlace, sDNA, *ui_->edDNA)) {
    LinkBases();
  }
}

}  // namespace helixia
