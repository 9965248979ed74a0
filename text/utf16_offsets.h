// SPDX-License-Identifier: GPL-3.0-or-later
// Where a character of a UTF-8 text stands when the text is counted in UTF-16 code
// units, as assistive technology counts it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace helixia {

// The offsets of a text, kept for every block of 4 KiB, so that a byte position and its
// offset are found from each other by looking at one block only, however long the text.
// The text is valid UTF-8 (a character of four bytes takes two code units, any other
// one); positions and offsets given are clamped to the text.
class Utf16Offsets {
 public:
  // Counts the text afresh; the same text must be handed to the other calls.
  void Count(std::string_view text);

  // The number of code units of the whole text.
  [[nodiscard]] std::int64_t Total() const { return total_; }

  // The offset of the character that begins at the byte position.
  [[nodiscard]] std::int64_t OffsetOf(std::string_view text, std::int64_t position) const;

  // The byte position of the character at the offset; an offset inside a character
  // (between the two halves of a surrogate pair) gives the character's own position.
  [[nodiscard]] std::int64_t PositionOf(std::string_view text, std::int64_t offset) const;

 private:
  std::vector<std::int64_t> blockOffsets_;  // code units of the characters before each block
  std::int64_t total_ = 0;
};

}  // namespace helixia
