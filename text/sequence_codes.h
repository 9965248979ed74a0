// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of a box's text as they stand, whether or not the reader accepts them.
#pragma once

#include <string>
#include <string_view>

namespace helixia {

// The bytes the reader takes as the sequence of a box's text, unchecked and in their own
// case: a UTF-8 byte order mark, the header line (when the text starts with ">") and the
// line breaks are left out. Code k of the result stands where BoxLayout puts code k.
[[nodiscard]] std::string SequenceCodes(std::string_view text);

}  // namespace helixia
