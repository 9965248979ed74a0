// SPDX-License-Identifier: GPL-3.0-or-later
// TfGenCode, the genetic code window: four grids of 16 codons with their one- and
// three-letter amino acids. It owns the codon table that every translation uses.
#pragma once

#include <QDialog>
#include <memory>

#include "core/translation.h"

namespace Ui {
class TfGenCode;
}

namespace helixia {

class TfGenCode : public QDialog {
  Q_OBJECT

 public:
  // Builds the window hidden and runs FormCreate, which fills GeneticCode. It is a
  // reference window beside the main one, never modal; Close and Escape hide it.
  explicit TfGenCode(QWidget* parent = nullptr);
  ~TfGenCode() override;

  TGeneticCode GeneticCode;

 private:
  void FormCreate();
  void btCloseClick();

  std::unique_ptr<Ui::TfGenCode> ui_;
};

}  // namespace helixia
