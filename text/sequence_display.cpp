// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_display.h"

#include "core/utf8.h"

namespace helixia {
namespace {

// A header longer than width, cut to width - 3 bytes and "...", never inside a UTF-8
// character. A UTF-8 character has at most three continuation bytes; stray ones are no
// character.
std::string CutHeader(std::string_view header, std::size_t width) {
  std::size_t cut = width - 3;
  for (int step = 0; step < 3 && cut > 0 && IsUtf8Continuation(header[cut]); ++step) {
    --cut;
  }
  return std::string(header.substr(0, cut)) + "...";
}

// The start up to the first "|" and what follows the last one; the header itself when it
// has no "|".
std::string FirstAndLastFields(std::string_view header) {
  const std::size_t firstBar = header.find('|');
  if (firstBar == std::string_view::npos) {
    return std::string(header);
  }
  const std::size_t lastBar = header.rfind('|');
  return std::string(header.substr(0, firstBar + 1)) + std::string(header.substr(lastBar + 1));
}

}  // namespace

std::string ShortenHeader(std::string_view header) {
  if (header.size() <= kLongestShownHeader) {
    return std::string(header);
  }
  if (header.find('|') != std::string_view::npos) {
    return FirstAndLastFields(header);
  }
  return CutHeader(header, kLongestShownHeader);
}

std::string ShortenHeaderTo(std::string_view header, std::size_t width) {
  if (header.size() <= width) {
    return std::string(header);
  }
  const std::string fields = FirstAndLastFields(header);
  return fields.size() <= width ? fields : CutHeader(fields, width);
}

namespace {

// The lines DisplaySequence writes, joined by "\n".
std::string SequenceLines(std::string_view header, std::string_view sequence,
                          std::int32_t codesPerLine) {
  const std::string shown = header.empty() ? std::string() : ShortenHeader(header);
  const std::size_t width = codesPerLine > 0 ? static_cast<std::size_t>(codesPerLine) : 0;
  std::string lines;
  lines.reserve(shown.size() + 1 + sequence.size() + (width > 0 ? sequence.size() / width : 0));
  lines += shown;
  if (sequence.empty()) {
    return lines;
  }
  if (!lines.empty()) {
    lines += '\n';
  }
  if (width == 0) {
    lines += sequence;
    return lines;
  }
  for (std::size_t begin = 0; begin < sequence.size(); begin += width) {
    if (begin > 0) {
      lines += '\n';
    }
    lines += sequence.substr(begin, width);
  }
  return lines;
}

}  // namespace

void DisplaySequence(TextBox& box, std::string_view header, std::string_view sequence,
                     std::int32_t codesPerLine, bool clearFirst) {
  const std::string lines = SequenceLines(header, sequence, codesPerLine);
  if (clearFirst) {
    box.Clear();
    if (!lines.empty()) {
      box.AppendLines(lines);
    }
    return;
  }
  // One empty line in front of the new lines.
  box.AppendLines(lines.empty() ? std::string() : "\n" + lines);
}

}  // namespace helixia
