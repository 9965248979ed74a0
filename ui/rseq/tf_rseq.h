// SPDX-License-Identifier: GPL-3.0-or-later
// TfRSeq, the random sequence dialog: the minimum and maximum length, the percentage of
// uncertain bases and whether they are all N. The main window fills its four fields
// before showing it and reads them back after it closes.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "ui/dialogs/dialogs.h"

class QLineEdit;

namespace Ui {
class TfRSeq;
}

namespace helixia {

class TfRSeq : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog hidden.
  explicit TfRSeq(Dialogs& dialogs, QWidget* parent = nullptr);
  ~TfRSeq() override;

  // The settings being edited; OK stores each entry here as soon as it passes.
  std::int32_t iMin = 0;
  std::int32_t iMax = 0;
  std::int32_t iUncertain = 0;
  bool bUnknownOnly = false;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FormActivate();
  void btOKClick();
  void btCancelClick();
  // Shows the message in the red line and gives the edit the focus.
  void Refuse(QLineEdit& edit, const QString& message);

  std::unique_ptr<Ui::TfRSeq> ui_;
  Dialogs& dialogs_;
};

}  // namespace helixia
