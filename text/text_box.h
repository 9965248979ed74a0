// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-line text box that sequences are read from and shown in.
#pragma once

#include <cstddef>
#include <string_view>

namespace helixia {

// A box of text lines. Its text is UTF-8 with a line break between lines; an empty
// text is a box without lines. A line wrapped on screen is still one line here.
class TextBox {
 public:
  virtual ~TextBox() = default;

  // The whole text; lines may be separated by CR LF, LF or a lone CR. The view is the
  // box's own text, valid until the box changes.
  [[nodiscard]] virtual std::string_view Text() const = 0;

  // Removes all lines.
  virtual void Clear() = 0;

  // Makes room for that many more lines holding that many codes in all (line breaks
  // not counted), so that a genome-sized fill is not moved as it grows. Only room:
  // the text does not change.
  virtual void MakeRoom(std::size_t codes, std::size_t lines) = 0;

  // Adds lines (separated by "\n") after the last line: to an empty box they become
  // its text, otherwise they start on a new line.
  virtual void AppendLines(std::string_view lines) = 0;
};

}  // namespace helixia
