#include "ui/common/fixed_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace helixia {

QFont FixedPitchFont(int pixelSize) {
  static const bool hasConsolas = QFontDatabase::families().contains(QStringLiteral("Consolas"));
  QFont font = hasConsolas ? QFont(QStringLiteral("Consolas"))
                           : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(pixelSize);
  return font;
}

void FitCodesToWidth(QPlainTextEdit& box, int codes) {
  // The room a line has: the box less its frame, margins and a vertical scroll bar.
  const qreal room = box.width() - 2 * box.frameWidth() - 2 * box.document()->documentMargin() -
                     box.verticalScrollBar()->sizeHint().width() - 2;
  int pixelSize = 8;
  for (int size = 9; size <= 24; ++size) {
    const qreal lineWidth =
        QFontMetricsF(FixedPitchFont(size)).horizontalAdvance(QString(codes, QLatin1Char('A')));
    if (lineWidth > room) {
      break;
    }
    pixelSize = size;
  }
  box.setFont(FixedPitchFont(pixelSize));
}

}  // namespace helixia
