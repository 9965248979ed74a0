// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a box's text as the reader splits them.
#pragma once

#include <cstddef>
#include <string_view>

namespace helixia {

// Where the sequence lines begin: after a UTF-8 byte order mark and, when the text then
// starts with ">", after the header line's text (at its line break).
std::size_t SequenceLinesBegin(std::string_view text);

// The end of the line that starts at begin: the next CR or LF, or the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t begin);

// Calls visit(begin, end) for each sequence line that holds anything, line break left out.
template <typename Visit>
void ForEachSequenceLine(std::string_view text, Visit visit) {
  std::size_t begin = SequenceLinesBegin(text);
  while (begin < text.size()) {
    if (text[begin] == '\r' || text[begin] == '\n') {
      ++begin;
      continue;
    }
    const std::size_t end = LineEnd(text, begin);
    visit(begin, end);
    begin = end;
  }
}

}  // namespace helixia
