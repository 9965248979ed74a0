// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fixed_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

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
    // Qt silently substitutes another font for a family it can't match, so QFontInfo has to report
    // the same name before the advances count for this family.
    if (installed.contains(family) && QFontInfo(font).family() == family &&
        HasEqualAdvances(font)) {
      return family;
    }
  }
  // The last resort is taken without being measured.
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
  // Four zero advances compare as equal and pass the loop, so a font that gives these characters
  // no width is refused here.
  return advance > 0;
}

QFont FixedPitchFont(int pixelSize) {
  // Chosen on the first call and kept while the program runs; later calls differ only in pixel
  // size, and fonts installed meanwhile are not considered.
  static const QString family = ChooseFixedPitchFamily();
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace helixia
