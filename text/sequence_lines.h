// SPDX-License-Identifier: GPL-3.0-or-later
// Where a box's sequence lines begin: after a byte order mark and the header line.
#pragma once

#include <algorithm>
#include <cstddef>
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

}  // namespace helixia
