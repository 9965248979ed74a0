// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/code_locator.h"

#include <algorithm>

#include "text/sequence_lines.h"

namespace helixia {

CodeLocator::CodeLocator(std::string_view text)
    : text_(text), sequenceBegin_(SequenceLinesBegin(text)) {
  Restart();
}

void CodeLocator::Restart() {
  lineBegin_ = sequenceBegin_;
  lineCode_ = 0;
  nextCr_ = std::min(text_.find('\r', sequenceBegin_), text_.size());
  nextLf_ = std::min(text_.find('\n', sequenceBegin_), text_.size());
}

std::size_t CodeLocator::NextBreak(std::size_t from) {
  // Each search is for one byte (memchr) and runs again only once its find is passed, so
  // a text with one kind of break is searched to its end for the other once, not per line.
  if (nextCr_ < from) {
    nextCr_ = std::min(text_.find('\r', from), text_.size());
  }
  if (nextLf_ < from) {
    nextLf_ = std::min(text_.find('\n', from), text_.size());
  }
  return std::min(nextCr_, nextLf_);
}

std::size_t CodeLocator::OffsetOf(std::size_t index) {
  if (index < lineCode_) {
    Restart();
  }
  while (lineBegin_ < text_.size()) {
    const std::size_t lineEnd = NextBreak(lineBegin_);
    const std::size_t codes = lineEnd - lineBegin_;
    if (index - lineCode_ < codes) {
      return lineBegin_ + (index - lineCode_);
    }
    lineCode_ += codes;
    lineBegin_ = lineEnd + 1;
  }
  return text_.size();
}

TextSpan CodeLocator::SpanOf(std::size_t first, std::size_t count) {
  const std::size_t begin = OffsetOf(first);
  if (count == 0) {
    return {begin, begin};
  }
  const std::size_t last = OffsetOf(first + count - 1);
  return {begin, std::min(last + 1, text_.size())};
}

}  // namespace helixia
