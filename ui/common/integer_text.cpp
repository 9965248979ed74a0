// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/integer_text.h"

#include <stdexcept>

namespace helixia {

// Base 10 is fixed, so "0x10" throws, as do empty text and values beyond the range of int.
std::int32_t IntegerValue(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  if (!ok) {
    throw std::runtime_error("\"" + text.toStdString() + "\" is not a valid integer.");
  }
  return value;
}

}  // namespace helixia
