// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/shown_lines.h"

#include <algorithm>
#include <vector>

#include "text/sequence_lines.h"

namespace helixia {
namespace {

// Breaks overlong sequence lines in two passes: BreakLongLines first collects the cut positions,
// then copies the pieces between them into a string reserved at its exact final size.
constexpr auto kLongest = static_cast<std::size_t>(kLongestShownLine);

}  // namespace

std::int32_t ShownCodesPerLine(std::int32_t codesPerLine) {
  return codesPerLine > 0 ? std::min(codesPerLine, kLongestShownLine) : kLongestShownLine;
}

std::string BreakLongLines(std::string text) {
  std::vector<std::size_t> cuts;
  ForEachSequenceLine(text, [&cuts](std::size_t begin, std::size_t end) {
    // A cut at the line's end would add an empty line, hence the strict comparison: 4095 codes get
    // no cut, 8191 get two, at 4095 and 8190.
    for (std::size_t cut = begin + kLongest; cut < end; cut += kLongest) {
      cuts.push_back(cut);
    }
  });
  if (cuts.empty()) {
    return text;
  }
  std::string broken;
  broken.reserve(text.size() + cuts.size());
  std::size_t copied = 0;
  for (const std::size_t cut : cuts) {
    broken.append(text, copied, cut - copied);
    broken += '\n';
    copied = cut;
  }
  broken.append(text, copied);
  std::string().swap(text);  // a file-sized text is held twice only while it is broken
  return broken;
}

}  // namespace helixia
