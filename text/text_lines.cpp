// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_lines.h"

#include <cstring>

#include "text/text_bytes.h"

namespace helixia {

// Finds line boundaries as byte offsets into the whole text, without copying. For ">x\nAC" the
// sequence lines begin at 2, the line break itself, which ForEachSequenceLine then skips like an
// empty line.
std::size_t SequenceLinesBegin(std::string_view text) {
  const std::size_t begin = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  return text.substr(begin).starts_with('>') ? LineEnd(text, begin) : begin;
}

std::size_t LineEnd(std::string_view text, std::size_t begin) {
  const char* start = text.data() + begin;
  const std::size_t rest = text.size() - begin;
  const auto* lf = static_cast<const char*>(std::memchr(start, '\n', rest));
  const std::size_t lfAt = lf != nullptr ? static_cast<std::size_t>(lf - start) : rest;
  // Looking only before the LF finds the nearer of the two: "AC\r\nGT" has its LF at 3 and its CR
  // at 2, so the line ends at 2.
  const auto* cr = static_cast<const char*>(std::memchr(start, '\r', lfAt));
  return begin + (cr != nullptr ? static_cast<std::size_t>(cr - start) : lfAt);
}

}  // namespace helixia
