// SPDX-License-Identifier: GPL-3.0-or-later
// Trimming of the blanks and control characters around a line of text.
#pragma once

#include <string_view>

namespace helixia {

// The text without its leading and trailing bytes of code 32 or below. Bytes of 128
// and above (parts of UTF-8 characters) are kept.
[[nodiscard]] std::string_view TrimControl(std::string_view text);

}  // namespace helixia
