// SPDX-License-Identifier: GPL-3.0-or-later
// A box's sequence lines: where they begin (after a byte order mark and the header line)
// and where each one ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/text_bytes.h"

namespace helixia {

// The byte offset at which the reader's sequence lines begin: past a UTF-8 byte order
// mark, and when the text then starts with ">", at the header line's break (or the end).
[[nodiscard]] inline std::size_t SequenceLinesBegin(std::string_view text) {
  const std::size_t begin = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  if (text.substr(begin).starts_with('>')) {
    return std::min(text.find_first_of("\r\n", begin), text.size());
  }
  return begin;
}

// The end of the line that starts at begin: the next CR or LF, or the end of the text.
[[nodiscard]] inline std::size_t LineEnd(std::string_view text, std::size_t begin) {
  const char* start = text.data() + begin;
  const std::size_t rest = text.size() - begin;
  const auto* lf = static_cast<const char*>(std::memchr(start, '\n', rest));
  const std::size_t lfAt = lf != nullptr ? static_cast<std::size_t>(lf - start) : rest;
  const auto* cr = static_cast<const char*>(std::memchr(start, '\r', lfAt));
  return begin + (cr != nullptr ? static_cast<std::size_t>(cr - start) : lfAt);
}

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
