// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bases/tf_bases.h"

#include "ui/widgets/grid.h"
#include "ui/widgets/reference_window.h"
#include "ui_tf_bases.h"

namespace helixia {

// Builds the dialog from its generated form; setupUi must run first, as it creates the grid and
// the button used after it.
TfBases::TfBases(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfBases>()) {
  ui_->setupUi(this);
  SetUpReferenceWindow(*this);
  StyleGrid(*ui_->sgTable, {46, 87, 124, 123}, kGridPixelSize, false);
  connect(ui_->btClose, &QPushButton::clicked, this, &TfBases::btCloseClick);
}

// Defined here, where Ui::TfBases is complete, as unique_ptr needs to delete it.
TfBases::~TfBases() = default;

void TfBases::btCloseClick() { close(); }

}  // namespace helixia
