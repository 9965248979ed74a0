// SPDX-License-Identifier: GPL-3.0-or-later
// Where the codes of a box's sequence stand in the box's text.
#pragma once

#include <cstddef>
#include <string_view>

namespace helixia {

// A run of bytes of a box's text: [begin, end).
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const TextSpan&) const = default;
};

// Maps indexes of the sequence that the reader reads from a text (0-based, header line
// and line breaks left out, any mix of CR LF, LF and CR) to byte offsets in that text.
// Asked in ascending order, each answer costs only the lines between it and the last; an
// index below the last one asked starts again from the top, so no answer costs more than
// the text's lines. The text must outlive the locator and stay unchanged.
class CodeLocator {
 public:
  explicit CodeLocator(std::string_view text);

  // The offset of code index; the text's size when the sequence is shorter.
  [[nodiscard]] std::size_t OffsetOf(std::size_t index);

  // The bytes that count codes from first cover: from the first one to just past the last
  // one, the line breaks between them included. No codes: an empty span at first.
  [[nodiscard]] TextSpan SpanOf(std::size_t first, std::size_t count);

 private:
  void Restart();
  // The first CR or LF at or after from, or the text's size.
  [[nodiscard]] std::size_t NextBreak(std::size_t from);

  std::string_view text_;
  std::size_t sequenceBegin_ = 0;
  std::size_t lineBegin_ = 0;  // the first byte of the current run of codes
  std::size_t lineCode_ = 0;   // the index of that byte's code
  // The first CR and the first LF at or after the last search, each searched again only
  // once a line begins past it.
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
};

}  // namespace helixia
