// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rseq/tf_rseq.h"

#include <QRegularExpressionValidator>
#include <optional>

#include "text/integer_text.h"
#include "ui/dialogs/command_guard.h"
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
    : QDialog(parent), ui(std::make_unique<Ui::TfRSeq>()), dialogs_(dialogs) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
  setAttribute(Qt::WA_QuitOnClose, false);
  // Only digits can be typed or pasted, so no sign; OK still checks whatever an edit holds.
  auto* digits =
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
  for (QLineEdit* edit : {ui->edMin, ui->edMax, ui->edUncertain}) {
    edit->setValidator(digits);
  }
  connect(ui->btOK, &QPushButton::clicked, this,
          [this] { RunCommand(this, dialogs_, [this] { btOKClick(); }); });
  connect(ui->btCancel, &QPushButton::clicked, this,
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
  ui->edMin->setText(QString::number(iMin));
  ui->edMax->setText(QString::number(iMax));
  ui->edUncertain->setText(QString::number(iUncertain));
  ui->cbUnknownOnly->setChecked(bUnknownOnly);
}

// Each entry that passes is stored at once, so a later failure keeps the earlier ones.
void TfRSeq::btOKClick() {
  const std::optional<std::int32_t> minimum =
      Entry(*ui->edMin, [](std::int32_t value) { return value > 0; });
  if (!minimum) {
    Refuse(*ui->edMin, QStringLiteral("Missing or invalid sequence minimum length"));
    return;
  }
  iMin = *minimum;
  const std::optional<std::int32_t> maximum =
      Entry(*ui->edMax, [this](std::int32_t value) { return value >= iMin; });
  if (!maximum) {
    Refuse(*ui->edMax, QStringLiteral("Missing or invalid sequence maximum length"));
    return;
  }
  iMax = *maximum;
  const std::optional<std::int32_t> percentage =
      Entry(*ui->edUncertain, [](std::int32_t value) { return value >= 0 && value <= 100; });
  if (!percentage) {
    Refuse(*ui->edUncertain, QStringLiteral("Missing or invalid percentage of uncertain bases"));
    return;
  }
  iUncertain = *percentage;
  bUnknownOnly = ui->cbUnknownOnly->isChecked();
  ui->edMess->hide();
  accept();
}

void TfRSeq::btCancelClick() { reject(); }

void TfRSeq::Refuse(QLineEdit& edit, const QString& message) {
  ui->edMess->setText(message);
  ui->edMess->setCursorPosition(0);  // from its first letter, however long
  ui->edMess->show();
  edit.setFocus();
}

}  // namespace helixia
