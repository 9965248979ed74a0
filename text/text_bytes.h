// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes every text of Helixia's agrees on.
#pragma once

#include <string_view>

namespace helixia {

// The line end of every file the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// The UTF-8 byte order mark, which a text may start with and which is not part of it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace helixia
