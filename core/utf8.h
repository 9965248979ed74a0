// SPDX-License-Identifier: GPL-3.0-or-later
// The little of UTF-8 that byte-wise routines need to keep characters whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace helixia {

// True for the bytes that continue a UTF-8 character (10xxxxxx).
[[nodiscard]] constexpr bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The character that starts at offset: its byte and the continuation bytes after it, at
// most three (a UTF-8 character is at most four bytes). Empty at or past the end.
[[nodiscard]] constexpr std::string_view Utf8CharacterAt(std::string_view text,
                                                         std::size_t offset) {
  if (offset >= text.size()) {
    return {};
  }
  std::size_t end = offset + 1;
  while (end < text.size() && end - offset < 4 && IsUtf8Continuation(text[end])) {
    ++end;
  }
  return text.substr(offset, end - offset);
}

}  // namespace helixia
