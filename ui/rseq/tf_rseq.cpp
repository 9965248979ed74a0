// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rseq/tf_rseq.h"

#include <QRegularExpressionValidator>
#include <optional>

#include "text/integer_text.h"
#include "ui/dialogs/command_guard.h"
#include "ui/widgets/reference_window.h"
#include "ui_tf_rseq.h"

namespace helixia {
namespace {

// The entry's value when its text is not empty and the value passes the check.
template <typename Check>
std::optional<std::int32_t> Entry(const QLineEdit& edit, Check passes) {
  if (edit.text().isEmpty()) {
    return std::nullopt;
  }
  const std::int32_t value = IntegerValue(edit.text());
  return passes(value) ? std::optional<std::int32_t>(value) : std::nullopt;
}

}  // namespace

TfRSeq::TfRSeq(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfRSeq>()), dialogs_(dialogs) {
  ui_->setupUi(this);
  SetUpFixedWindow(*this, Qt::WindowCloseButtonHint);
  // Only digits can be typed or pasted, so no sign; OK still checks whatever an edit holds.
  auto* digits =
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
  for (QLineEdit* edit : {ui_->edMin, ui_->edMax, ui_->edUncertain}) {
    edit->setValidator(digits);
  }
  connect(ui_->btOK, &QPushButton::clicked, this,
          [this] { RunCommand(this, dialogs_, [this] { btOKClick(); }); });
  connect(ui_->btCancel, &QPushButton::clicked, this,
          [this] { RunCommand(this, dialogs_, [this] { btCancelClick(); }); });
}

TfRSeq::~TfRSeq() = default;

// Every activation refills the edits, also when the user comes back to the open dialog.
void TfRSeq::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FormActivate();
  }
}

void TfRSeq::FormActivate() {
  ui_->edMin->setText(QString::number(iMin));
  ui_->edMax->setText(QString::number(iMax));
  ui_->edUncertain->setText(QString::number(iUncertain));
  ui_->cbUnknownOnly->setChecked(bUnknownOnly);
}

// Each entry that passes is stored at once, so a later failure keeps the earlier ones.
void TfRSeq::btOKClick() {
  const std::optional<std::int32_t> minimum =
      Entry(*ui_->edMin, [](std::int32_t value) { return value > 0; });
  if (!minimum) {
    Refuse(*ui_->edMin, tr("Missing or invalid sequence minimum length"));
    return;
  }
  iMin = *minimum;
  const std::optional<std::int32_t> maximum =
      Entry(*ui_->edMax, [this](std::int32_t value) { return value >= iMin; });
  if (!maximum) {
    Refuse(*ui_->edMax, tr("Missing or invalid sequence maximum length"));
    return;
  }
  iMax = *maximum;
  const std::optional<std::int32_t> percentage =
      Entry(*ui_->edUncertain, [](std::int32_t value) { return value >= 0 && value <= 100; });
  if (!percentage) {
    Refuse(*ui_->edUncertain, tr("Missing or invalid percentage of uncertain bases"));
    return;
  }
  iUncertain = *percentage;
  bUnknownOnly = ui_->cbUnknownOnly->isChecked();
  ui_->edMess->hide();
  accept();
}

void TfRSeq::btCancelClick() { reject(); }

void TfRSeq::Refuse(QLineEdit& edit, const QString& message) {
  ui_->edMess->setText(message);
  ui_->edMess->setCursorPosition(0);  // from its first letter, however long
  ui_->edMess->show();
  edit.setFocus();
}

}  // namespace helixia
