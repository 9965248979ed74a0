// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a header and a sequence in a box, a set number of codes to a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_box.h"

namespace helixia {

// The longest header a box shows unchanged.
inline constexpr std::size_t kLongestShownHeader = 90;

// The header as a box shows it. Up to 90 bytes it is unchanged. A longer header with a
// "|" keeps its start up to the first "|" and what follows the last one (and may stay
// long); without "|" it is cut to 87 bytes plus "...", never inside a UTF-8 character.
// Applying it to its own result changes nothing.
[[nodiscard]] std::string ShortenHeader(std::string_view header);

// The header shortened by the same rule to at most width bytes (width 3 or more), for a
// line that adds words of its own after it: a "|" form still longer than width, and a
// header without "|", are cut to width - 3 bytes plus "...".
[[nodiscard]] std::string ShortenHeaderTo(std::string_view header, std::size_t width);

// Writes the shortened header, when there is one, and the sequence in pieces of
// codesPerLine codes (0: all on one line) into the box: in place of its lines with clearFirst (an
// empty header and sequence then leave the box empty), otherwise after one empty line.
void DisplaySequence(TextBox& box, std::string_view header, std::string_view sequence,
                     std::int32_t codesPerLine, bool clearFirst);

}  // namespace helixia
