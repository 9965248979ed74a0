// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_format.h"

#include <QLocale>

namespace helixia {
namespace {

// One space for each power of ten from the threshold down that is still above the value
// (the threshold runs out at 0, so even a negative value ends the loop).
qsizetype PaddingBelow(double value, double threshold) {
  qsizetype spaces = 0;
  for (; value < threshold && threshold > 0; threshold /= 10) {
    ++spaces;
  }
  return spaces;
}

QString Padded(qsizetype spaces, const QString& text) { return QString(spaces, u' ') + text; }

}  // namespace

QString TwoDecimalText(double value) {
  // The digits stay 0 to 9, as in the counts beside them; only the separator is the user's.
  return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString FormatCount(std::int64_t value) {
  if (value == 0) {
    return Padded(5, QStringLiteral("0"));
  }
  return Padded(1 + PaddingBelow(static_cast<double>(value), 10000.0), QString::number(value));
}

QString FormatPercent(double value) {
  const qsizetype spaces = value < 10 ? 2 : value < 100 ? 1 : 0;
  return Padded(spaces, TwoDecimalText(value));
}

QString FormatWeight(double value) {
  return Padded(1 + PaddingBelow(value, 1e12), TwoDecimalText(value));
}

}  // namespace helixia
