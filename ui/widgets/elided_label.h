// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line caption that shows user text literally and cuts a long one with "...".
#pragma once

#include <QLabel>

namespace helixia {

// text() keeps the whole caption; a caption too wide for the label is drawn cut at the
// end with "..." and shown whole in its tooltip. Always plain text.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);

  // The caption as drawn at the label's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateToolTip();
};

}  // namespace helixia
