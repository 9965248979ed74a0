// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace helixia {

// Draws a caption cut to the label's width while text() keeps it whole. Painting and the tooltip
// both rely on ShownText, so the tooltip is set exactly when the drawn text differs from the
// caption.
ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// Captions go in here: a bare setText would leave the tooltip stale until the next resize.
void ElidedLabel::SetCaption(const QString& caption) {
  setText(caption);
  UpdateToolTip();
}

QString ElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  UpdateToolTip();
}

void ElidedLabel::UpdateToolTip() {
  // Tool tips guess at rich text, so the caption goes in escaped.
  const bool cut = ShownText() != text();
  setToolTip(cut ? QStringLiteral("<p style=\"white-space:pre\">") + text().toHtmlEscaped() +
                       QStringLiteral("</p>")
                 : QString());
}

}  // namespace helixia
