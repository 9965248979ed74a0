// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_codes.h"

#include "text/sequence_lines.h"

namespace helixia {

// Joins a text's sequence lines by copying each run between breaks.
std::string SequenceCodes(std::string_view text) {
  std::string codes;
  // An upper bound, line breaks included, so no append reallocates.
  codes.reserve(text.size() - SequenceLinesBegin(text));
  ForEachSequenceLine(text, [&](std::size_t begin, std::size_t end) {
    codes.append(text.substr(begin, end - begin));
  });
  return codes;
}

}  // namespace helixia
