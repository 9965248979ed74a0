// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/integer_text.h"

#include <stdexcept>

namespace helixia {

std::int32_t IntegerValue(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) {
    throw std::runtime_error("\"" + text.toStdString() +
                             "\" is not a whole number from -2147483648 to 2147483647.");
  }
  return value;
}

}  // namespace helixia
