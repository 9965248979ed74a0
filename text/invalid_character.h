// SPDX-License-Identifier: GPL-3.0-or-later
// Where the reader finds the first character it rejects in a box's text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/alphabet.h"

namespace helixia {

struct InvalidCharacter {
  std::size_t line = 0;    // 1-based; the header line, when there is one, is line 1
  std::size_t column = 0;  // 1-based, in characters; a byte order mark is not one
  std::size_t offset = 0;  // of its first byte in the text
  std::size_t length = 0;  // its bytes: 1, or up to 4 for a UTF-8 character

  bool operator==(const InvalidCharacter&) const = default;
};

// The first character that ReadSequenceText with the same kind and settings rejects, or
// none when it accepts the text (always for PROT). Everything before it on its line is
// a one-byte code, so its column is its byte distance from the line's start, plus one.
[[nodiscard]] std::optional<InvalidCharacter> FirstInvalidCharacter(SequenceKind kind,
                                                                    std::string_view text,
                                                                    bool allowLowercase,
                                                                    bool allowExtended);

}  // namespace helixia
