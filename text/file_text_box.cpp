// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_text_box.h"

#include "text/text_bytes.h"

namespace helixia {

void FileTextBox::MakeRoom(std::size_t codes, std::size_t lines) {
  bytes_.reserve(bytes_.size() + codes + lines * kLineEnd.size());
}

void FileTextBox::AppendLines(std::string_view lines) {
  if (bytes_.empty() && lines.empty()) {
    return;  // an empty text adds no line to a box without lines
  }
  while (true) {
    const std::size_t end = lines.find('\n');
    bytes_ += lines.substr(0, end);
    bytes_ += kLineEnd;
    if (end == std::string_view::npos) {
      return;
    }
    lines.remove_prefix(end + 1);
  }
}

}  // namespace helixia
