// SPDX-License-Identifier: GPL-3.0-or-later
// Analyze: length, composition, purines, pyrimidines, other codes, GC content and the
// weight range of the single and the double strand.
#include "core/composition.h"
#include "text/number_format.h"
#include "ui/dna/tf_dna.h"
#include "ui/widgets/grid.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// A count and its share of the length, as integer and two-decimal texts.
void ShowShare(QLineEdit& count, QLineEdit& percent, std::int64_t value, std::int64_t length) {
  count.setText(QString::number(value));
  percent.setText(TwoDecimalText(static_cast<double>(value) / static_cast<double>(length) * 100.0));
}

}  // namespace

// The GC row sits one row below a shown Unknown row, or takes its place when hidden.
void TfDNA::SetUnknownRowShown(bool shown) {
  const QWidgetList unknownRow = {ui_->laUnknown, ui_->edUnknown, ui_->laUUnknown, ui_->edUnknownP,
                                  ui_->laUUnknownP};
  for (QWidget* control : unknownRow) {
    control->setVisible(shown);
  }
  const int offset = shown ? 32 : 5;
  ui_->laGC->move(ui_->laGC->x(), ui_->laUnknown->y() + offset);
  ui_->edGC->move(ui_->edGC->x(), ui_->edUnknown->y() + offset);
  ui_->laUGC->move(ui_->laUGC->x(), ui_->laUUnknown->y() + offset);
}

void TfDNA::btAnalyzeClick() {
  if (ReadBox(SequenceKind::DNA).empty()) {
    return;  // the panel keeps the last analysis
  }
  const bool extended = ui_->mSettingsExtended->isChecked();
  const BaseComposition counts = CountBases(sDNA);
  ui_->edLength->setText(QString::number(counts.length));

  QTableWidget& bases = *ui_->sgBases;
  for (int column = 1; column <= 5; ++column) {
    const TBaseCount& entry = counts.composition[static_cast<std::size_t>(column - 1)];
    const bool shown = column < 5 || extended;
    SetCellText(bases, column, 1, shown ? FormatCount(entry.Count) : QString());
    SetCellText(bases, column, 2, shown ? FormatPercent(entry.Percent) : QString());
  }
  ShowShare(*ui_->edPurines, *ui_->edPurines2, counts.purines, counts.length);
  ShowShare(*ui_->edPyrimidines, *ui_->edPyrimidines2, counts.pyrimidines, counts.length);
  ShowShare(*ui_->edUnknown, *ui_->edUnknownP, counts.others, counts.length);
  ui_->edGC->setText(TwoDecimalText(counts.gcPercent));
  SetUnknownRowShown(extended);
  // With uncertain codes only C, G and S count as GC, so the content is a lower bound.
  ui_->laUGC->setText(extended ? tr("% minimum") : QStringLiteral("%"));

  const WeightRange single = MolecularWeight(sDNA);
  const WeightRange complement = ReverseComplementWeight(sDNA);
  QTableWidget& weight = *ui_->sgMolWeight;
  SetCellText(weight, 1, 1, FormatWeight(single.minimum));
  SetCellText(weight, 1, 2, FormatWeight(single.maximum));
  SetCellText(weight, 2, 1, FormatWeight(single.minimum + complement.minimum));
  SetCellText(weight, 2, 2, FormatWeight(single.maximum + complement.maximum));
  for (QTableWidget* grid : {&bases, &weight}) {
    FitGridFont(*grid, kGridPixelSize);
  }
}

}  // namespace helixia
