// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/find_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "ui/widgets/elided_label.h"

namespace helixia {
namespace {

constexpr int kMotifWidth = 220;

// A red that reads well on the palette's window colour, light or dark.
QColor ProblemColour(const QPalette& colours) {
  return colours.color(QPalette::Window).lightness() < 128 ? QColor(0xff, 0x80, 0x80)
                                                           : QColor(0xc0, 0x00, 0x00);
}

}  // namespace

FindBar::FindBar(QWidget* parent)
    : QToolBar(parent),
      target_(new QLabel(this)),
      motif_(new QLineEdit(this)),
      bothStrands_(new QCheckBox(tr("&Both strands"), this)),
      previous_(new QPushButton(tr("Pre&vious"), this)),
      next_(new QPushButton(tr("Ne&xt"), this)),
      line_(new ElidedLabel(this)),
      close_(new QToolButton(this)) {
  setObjectName("findBar");
  setMovable(false);
  setFloatable(false);
  toggleViewAction()->setVisible(false);
  target_->setTextFormat(Qt::PlainText);
  target_->setBuddy(motif_);
  motif_->setObjectName("edMotif");
  motif_->setFixedWidth(kMotifWidth);
  motif_->installEventFilter(this);
  bothStrands_->setObjectName("chBothStrands");
  previous_->setObjectName("btPrevious");
  next_->setObjectName("btNext");
  line_->setObjectName("laMatches");
  close_->setObjectName("btCloseFind");
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  close_->setAutoRaise(true);
  close_->setToolTip(tr("Close the find bar (Escape)"));
  close_->setAccessibleName(tr("Close the find bar"));
  line_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ShowCount({});
  for (QWidget* control : std::initializer_list<QWidget*>{target_, motif_, bothStrands_, previous_,
                                                          next_, line_, close_}) {
    addWidget(control);
  }
  // Shown when the window is too narrow for the whole bar.
  if (auto* more = findChild<QToolButton*>("qt_toolbar_ext_button")) {
    more->setAccessibleName(tr("More of the find bar"));
  }
  connect(motif_, &QLineEdit::textEdited, this, &FindBar::motifEdited);
  connect(bothStrands_, &QCheckBox::toggled, this, &FindBar::bothStrandsToggled);
  connect(motif_, &QLineEdit::returnPressed, this, &FindBar::nextAsked);
  connect(next_, &QPushButton::clicked, this, &FindBar::nextAsked);
  connect(previous_, &QPushButton::clicked, this, &FindBar::previousAsked);
  // Told before the bar hides, so that the window can hand the focus back first: hiding the
  // bar with the focus in it would pass the focus on to the window's first control.
  connect(close_, &QToolButton::clicked, this, [this] {
    emit closed();
    hide();
  });
}

void FindBar::SetTarget(const QString& caption, bool strandsApply) {
  target_->setText(caption);
  motif_->setAccessibleName(caption);
  bothStrands_->setEnabled(strandsApply);
}

// Spaces and line breaks around a pasted motif are left out.
QString FindBar::Motif() const { return motif_->text().trimmed(); }

bool FindBar::BothStrands() const { return bothStrands_->isEnabled() && bothStrands_->isChecked(); }

void FindBar::ShowCount(const QString& count) {
  ShowLine(count.isEmpty() ? tr("Type a motif to find") : count, false);
}

void FindBar::ShowProblem(const QString& problem) { ShowLine(problem, true); }

void FindBar::ShowLine(const QString& text, bool problem) {
  problem_ = problem;
  QPalette colours = palette();
  if (problem) {
    colours.setColor(line_->foregroundRole(), ProblemColour(colours));
  }
  line_->setPalette(colours);
  line_->SetCaption(text);
}

void FindBar::Open() {
  show();
  motif_->setFocus(Qt::ShortcutFocusReason);
  motif_->selectAll();
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close_->click();
    return;
  }
  QToolBar::keyPressEvent(event);
}

// Shift+Return in the motif field goes back; the field itself would take it as Return.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == motif_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers().testFlag(Qt::ShiftModifier)) {
      emit previousAsked();
      return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

void FindBar::changeEvent(QEvent* event) {
  QToolBar::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    ShowLine(line_->text(), problem_);
  }
}

}  // namespace helixia
