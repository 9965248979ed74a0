/*
 * Picks one fixed-pitch family and sizes it so that a line of codes fits a box. The width fit
 * requests a font at each candidate size; the first request settles the family by measuring
 * installed candidates, and later requests reuse it.
 */
#include "ui/common/fixed_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace helixia {

namespace {

// Families tried in order; the first installed one that measures as fixed-pitch wins.
const char* const kFixedPitchFamilies[] = {"Consolas",       "DejaVu Sans Mono", "Liberation Mono",
                                           "Noto Sans Mono", "Ubuntu Mono",      "Nimbus Mono PS",
                                           "Courier New",    "FreeMono"};

constexpr int kMeasuredPixelSize = 14;

QString ChooseFixedPitchFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* name : kFixedPitchFamilies) {
    const QString family = QString::fromLatin1(name);
    QFont font(family);
    font.setPixelSize(kMeasuredPixelSize);
    // The list check rejects families that are not installed, QFontInfo rejects a substitute Qt
    // would silently use, and the measurement rejects proportional ones.
    if (installed.contains(family) && QFontInfo(font).family() == family &&
        HasEqualAdvances(font)) {
      return family;
    }
  }
  return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace

bool HasEqualAdvances(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(QLatin1Char('i'));
  for (const char probe : {'W', 'A', '_'}) {
    if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(probe)), advance)) {
      return false;
    }
  }
  // A font that gives zero for all four probes passes the comparisons above, so a positive advance
  // is required too.
  return advance > 0;
}

QFont FixedPitchFont(int pixelSize) {
  // Chosen once, on the first call, which must come after the QGuiApplication exists.
  static const QString family = ChooseFixedPitchFamily();
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixelSize);
  return font;
}

void FitCodesToWidth(QPlainTextEdit& box, int codes) {
  // The room a line has: the box less its frame, margins and a vertical scroll bar.
  const qreal room = box.width() - 2 * box.frameWidth() - 2 * box.document()->documentMargin() -
                     box.verticalScrollBar()->sizeHint().width() - 2;
  // 8 stays when 9 is already too wide, even if the line then overflows.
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
