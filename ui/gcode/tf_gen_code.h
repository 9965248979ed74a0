// TfGenCode, the genetic code window: four grids of 16 codons with their one- and
// three-letter amino acids. It owns the codon table that every translation uses.
#pragma once

#include <QWidget>
#include <memory>

#include "core/translation.h"

namespace Ui {
class TfGenCode;
}

namespace helixia {

class TfGenCode : public QWidget {
  Q_OBJECT

 public:
  // Builds the window hidden and runs FormCreate, which fills GeneticCode.
  explicit TfGenCode(QWidget* parent = nullptr);
  ~TfGenCode() override;

  TGeneticCode GeneticCode;

 private:
  void FormCreate();
  void btCloseClick();

  std::unique_ptr<Ui::TfGenCode> ui;
};

}  // namespace helixia
