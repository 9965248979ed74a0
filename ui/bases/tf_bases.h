// SPDX-License-Identifier: GPL-3.0-or-later
// TfBases, the base codes window: the five bases and eleven extended codes with their
// names and the bases they stand for in DNA and RNA. A reference only; nothing reads it.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfBases;
}

namespace helixia {

// Never modal: Close, the close box and Escape only hide it.
class TfBases : public QDialog {
  Q_OBJECT

 public:
  // Builds the window hidden.
  explicit TfBases(QWidget* parent = nullptr);
  ~TfBases() override;

 private:
  void btCloseClick();

  std::unique_ptr<Ui::TfBases> ui_;
};

}  // namespace helixia
