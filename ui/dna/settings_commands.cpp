// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings menu: the four check marks, the random sequence properties and the
// display format.
#include "text/integer_text.h"
#include "ui/dna/tf_dna.h"
#include "ui/rseq/tf_rseq.h"
#include "ui_tf_dna.h"

namespace helixia {

void TfDNA::mSettingsLCClick() { bLowercase = ui_->mSettingsLC->isChecked(); }

void TfDNA::mSettingsExtendedClick() { bExtended = ui_->mSettingsExtended->isChecked(); }

void TfDNA::mSettingsStartClick() {
  const bool checked = ui_->mSettingsStart->isChecked();
  // Translating from the first start codon ignores the reading frame.
  ui_->laRFrame->setVisible(!checked);
  ui_->cobRFrame->setVisible(!checked);
  bStartCodon = checked;
}

void TfDNA::mSettingsStopClick() { bStopCodon = ui_->mSettingsStop->isChecked(); }

// The dialog edits copies of the four settings; they come back however it was closed.
void TfDNA::mSettingsRandomClick() {
  TfRSeq& rseq = RandomDialog();
  rseq.iMin = iRandomMin;
  rseq.iMax = iRandomMax;
  rseq.iUncertain = iUncertain;
  rseq.bUnknownOnly = bUnknownOnly;
  dialogs_.ShowModal(rseq);
  iRandomMin = rseq.iMin;
  iRandomMax = rseq.iMax;
  iUncertain = rseq.iUncertain;
  bUnknownOnly = rseq.bUnknownOnly;
}

// Empty or negative answers change nothing; the boxes keep their layout until the next
// display.
void TfDNA::mSettingsDisplayClick() {
  const QString answer = dialogs_.InputText(this, tr("Sequence format"),
                                            tr("Number of base resp. amino acid codes per line"),
                                            QString::number(iCodesPerLine));
  if (answer.isEmpty()) {
    return;
  }
  const std::int32_t codesPerLine = IntegerValue(answer);
  if (codesPerLine >= 0) {
    iCodesPerLine = codesPerLine;
  }
}

}  // namespace helixia
