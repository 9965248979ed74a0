// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gcode/tf_gen_code.h"

#include "core/genetic_code.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/reference_window.h"
#include "ui_tf_gen_code.h"

namespace helixia {

TfGenCode::TfGenCode(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfGenCode>()) {
  ui_->setupUi(this);
  SetUpReferenceWindow(*this);
  connect(ui_->btClose, &QPushButton::clicked, this, &TfGenCode::btCloseClick);
  // Has to come after setupUi, because it reads the codons and one-letter amino acids out of the
  // grids created there.
  FormCreate();
  // Styled once the three-letter column is filled, so its font fits that column too.
  for (QTableWidget* grid : {ui_->sgTable1, ui_->sgTable2, ui_->sgTable3, ui_->sgTable4}) {
    StyleGrid(*grid, {61, 82, 120}, kGridPixelSize, false);
  }
}

TfGenCode::~TfGenCode() = default;

// The grid cells are the source of the table: columns 0 and 1 are read, column 2 is filled from
// them, and the collected cells become GeneticCode.
void TfGenCode::FormCreate() {
  const std::array<QTableWidget*, 4> grids = {ui_->sgTable1, ui_->sgTable2, ui_->sgTable3,
                                              ui_->sgTable4};
  CodonGrids cells;
  for (std::size_t g = 0; g < grids.size(); ++g) {
    // Grid row 0 is skipped, so row 1 goes to cells[g][0] and row 16 to cells[g][15].
    for (int row = 1; row <= 16; ++row) {
      CodonCells& rowCells = cells[g][static_cast<std::size_t>(row - 1)];
      rowCells.codon = CellText(*grids[g], 0, row).toStdString();
      rowCells.aminoAcid = CellText(*grids[g], 1, row).toStdString();
      // Takes both fields of rowCells, so they must be set before this call.
      SetCellText(*grids[g], 2, row, QString::fromStdString(ThreeLetterCell(g, rowCells)));
    }
  }
  GeneticCode = GeneticCodeFromCells(cells);
}

void TfGenCode::btCloseClick() { close(); }

}  // namespace helixia
