// SPDX-License-Identifier: GPL-3.0-or-later
// A text box that lives in memory only, for tests and tools without a window.
#pragma once

#include <string>
#include <string_view>

#include "text/text_box.h"

namespace helixia {

class MemoryTextBox final : public TextBox {
 public:
  MemoryTextBox() = default;
  explicit MemoryTextBox(std::string text) : text_(std::move(text)) {}

  [[nodiscard]] std::string_view Text() const override { return text_; }
  void Clear() override { text_.clear(); }
  void MakeRoom(std::size_t codes, std::size_t lines) override {
    text_.reserve(text_.size() + codes + lines);
  }
  void AppendLines(std::string_view lines) override {
    if (!text_.empty()) {
      text_ += '\n';
    }
    text_ += lines;
  }

 private:
  std::string text_;
};

}  // namespace helixia
