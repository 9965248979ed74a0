// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/integer_text.h"

#include <QCoreApplication>
#include <stdexcept>

namespace helixia {

// Turns typed text into a 32-bit number with Qt's toInt in base 10, so "010" gives 10, while
// "0x10", empty text and "2147483648" throw.
std::int32_t IntegerValue(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) {
    throw std::runtime_error(
        QCoreApplication::translate("helixia::IntegerText",
                                    "\"%1\" is not a whole number from -2147483648 to 2147483647.")
            .arg(text)
            .toStdString());
  }
  return value;
}

}  // namespace helixia
