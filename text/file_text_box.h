// SPDX-License-Identifier: GPL-3.0-or-later
// A text box held as the bytes of a text file, so that it can be written at once.
#pragma once

#include <string>
#include <string_view>

#include "text/text_box.h"

namespace helixia {

// Every line is followed by CR LF, the last one included; a box without lines holds
// no bytes. Appended lines are split at "\n", as for any box.
class FileTextBox final : public TextBox {
 public:
  // Makes room for that many bytes, so that filling the box never moves them.
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

  // The file content: every line followed by CR LF, which the reader takes as lines.
  [[nodiscard]] std::string_view Text() const override { return bytes_; }
  void Clear() override { bytes_.clear(); }
  void MakeRoom(std::size_t codes, std::size_t lines) override;
  void AppendLines(std::string_view lines) override;

 private:
  std::string bytes_;
};

}  // namespace helixia
