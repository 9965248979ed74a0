// SPDX-License-Identifier: GPL-3.0-or-later
// How long a line a sequence box is given.
#pragma once

#include <cstdint>
#include <string>

namespace helixia {

// The editor component lays out a whole line at every change and repaint of it, so one
// line of millions of codes stalls the window. Longer sequence lines are shown broken at
// this length; the reader joins lines with nothing between them, so what is read stays
// the same. A multiple of 3, so three-letter codes stay whole.
inline constexpr std::int32_t kLongestShownLine = 4095;

// The codes per line a box shows for a display format: the format itself, but at most
// kLongestShownLine (so 0, all on one line, shows lines of that length).
std::int32_t ShownCodesPerLine(std::int32_t codesPerLine);

// The text with every line longer than kLongestShownLine broken by "\n" into lines of
// that length, except a header line (the first line when the text starts with ">", after
// a UTF-8 byte order mark). A text without such lines is handed back as it is.
std::string BreakLongLines(std::string text);

}  // namespace helixia
