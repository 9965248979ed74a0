// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers typed by the user.
#pragma once

#include <QString>
#include <cstdint>

namespace helixia {

// The value of a decimal text with an optional sign (surrounding blanks allowed). A text
// that is no 32-bit integer throws std::runtime_error, for the general error report:
// "abc" is not a whole number from -2147483648 to 2147483647.
[[nodiscard]] std::int32_t IntegerValue(const QString& text);

}  // namespace helixia
