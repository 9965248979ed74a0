// SPDX-License-Identifier: GPL-3.0-or-later
// The find bar: a motif, its options and the way through its matches.
#pragma once

#include <QToolBar>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace helixia {

class ElidedLabel;

// A fixed tool bar of one row: what is searched ("Find in DNA:"), the motif field, "Both
// strands", Previous, Next, a line for the count or for what is wrong with the motif, and
// a close button. Return asks for the next match and Shift+Return for the previous one;
// Escape closes it. All its text is plain text.
class FindBar : public QToolBar {
  Q_OBJECT

 public:
  explicit FindBar(QWidget* parent = nullptr);

  // Names what is searched; "Both strands" can be ticked only where strands apply.
  void SetTarget(const QString& caption, bool strandsApply);
  [[nodiscard]] QString Motif() const;
  [[nodiscard]] bool BothStrands() const;

  // The line beside the buttons: how many matches were found, or what is wrong with the
  // motif (in a red that suits the palette); with nothing to tell, a hint.
  void ShowCount(const QString& count);
  void ShowProblem(const QString& problem);

  // Shows the bar with the motif field focused and its text selected.
  void Open();

 signals:
  void motifEdited();
  void bothStrandsToggled();
  void nextAsked();
  void previousAsked();
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowLine(const QString& text, bool problem);

  QLabel* target_;
  QLineEdit* motif_;
  QCheckBox* bothStrands_;
  QPushButton* previous_;
  QPushButton* next_;
  ElidedLabel* line_;
  QToolButton* close_;
  bool problem_ = false;
};

}  // namespace helixia
