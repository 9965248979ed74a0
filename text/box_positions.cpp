// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/box_positions.h"

#include <algorithm>

#include "text/sequence_lines.h"

namespace helixia {

// Converts between places in a box's text and codes of the sequence, and between RNA bases and the
// amino acids read from them. The layout is stored as runs of equally wide, evenly spaced lines,
// kept in text order so that lookups can search them by halving and then calculate within one run.
// CodonMap works on code indexes alone, so a selection passes through a BoxLayout on its way in
// and out.
BoxLayout::BoxLayout(std::string_view text) { Scan(text); }

BoxLayout::BoxLayout(std::string_view text, std::size_t codes) {
  std::size_t first = SequenceLinesBegin(text);
  if (first < text.size() && text[first] == '\n') {
    ++first;
  }
  const std::size_t rest = text.size() - first;
  const std::size_t width = first < text.size() ? LineEnd(text, first) - first : 0;
  const std::size_t lines = width > 0 ? (codes + width - 1) / width : 0;
  // For 10 codes in lines of 4 there are 3 lines and 12 bytes. If the count is true, just lines -
  // 1 bytes are breaks, so finding them at their places proves there are none elsewhere.
  bool even = codes > 0 ? width > 0 && rest == codes + lines - 1 : rest == 0;
  for (std::size_t line = 1; even && line < lines; ++line) {
    even = text[first + line * (width + 1) - 1] == '\n';
  }
  if (!even) {
    // No run has been stored yet, so the scan starts from an empty layout.
    Scan(text);
    return;
  }
  if (codes >= width && width > 0) {
    runs_.push_back({first, 0, width, width + 1, codes / width});
  }
  if (width > 0 && codes % width != 0) {
    const std::size_t full = codes / width;
    runs_.push_back({first + full * (width + 1), full * width, codes % width, width + 1, 1});
  }
  codes_ = codes;
}

void BoxLayout::Scan(std::string_view text) {
  ForEachSequenceLine(text,
                      [this](std::size_t begin, std::size_t end) { AddLine(begin, end - begin); });
}

void BoxLayout::AddLine(std::size_t position, std::size_t width) {
  if (!runs_.empty() && runs_.back().width == width) {
    LineRun& run = runs_.back();
    // A run's stride is a guess until its second line arrives, which sets the real step, such as
    // width + 2 with CR LF.
    if (run.lines == 1) {
      run.stride = position - run.position;
    }
    if (position == run.position + run.lines * run.stride) {
      ++run.lines;
      codes_ += width;
      return;
    }
  }
  runs_.push_back({position, codes_, width, width + 1, 1});
  codes_ += width;
}

std::size_t BoxLayout::CodesBefore(std::size_t position) const {
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), position,
                       [](std::size_t place, const LineRun& run) { return place < run.position; });
  if (after == runs_.begin()) {
    return 0;
  }
  const LineRun& run = *(after - 1);
  const std::size_t offset = position - run.position;
  const std::size_t line = offset / run.stride;
  if (line >= run.lines) {
    return run.firstCode + run.lines * run.width;
  }
  // A place within a line break counts the whole line before it: with width 4 and stride 5, offset
  // 9 gives 4 + 4 = 8 codes.
  return run.firstCode + line * run.width + std::min(offset % run.stride, run.width);
}

std::size_t BoxLayout::PositionOf(std::size_t code) const {
  const auto after =
      std::upper_bound(runs_.begin(), runs_.end(), code,
                       [](std::size_t index, const LineRun& run) { return index < run.firstCode; });
  const LineRun& run = *(after - 1);
  const std::size_t inRun = code - run.firstCode;
  // The code must exist, or no run holds it. With width 4 and stride 5, code 9 of a run stands at
  // 9 / 4 * 5 + 1 = 11.
  return run.position + inRun / run.width * run.stride + inRun % run.width;
}

Span BoxLayout::CodesOf(Span selection) const {
  if (codes_ == 0) {
    return {};
  }
  const std::size_t begin = CodesBefore(selection.begin);
  const std::size_t end = CodesBefore(selection.end);
  if (end > begin) {
    return {begin, end};
  }
  const std::size_t code = std::min(begin, codes_ - 1);
  return {code, code + 1};
}

Span BoxLayout::TextOf(Span codes) const {
  if (codes.Empty()) {
    return {};
  }
  // Going through the last code keeps out the break after it; the position of codes.end could be
  // on the next line, or past the last code.
  return {PositionOf(codes.begin), PositionOf(codes.end - 1) + 1};
}

CodonMap::CodonMap(std::size_t firstBase, std::size_t aminoAcids, std::size_t codesPerAminoAcid)
    : firstBase_(firstBase), aminoAcids_(aminoAcids), unit_(codesPerAminoAcid) {}

Span CodonMap::CodonOf(std::size_t aminoAcid) const {
  return {firstBase_ + 3 * aminoAcid, firstBase_ + 3 * aminoAcid + 3};
}

std::optional<std::size_t> CodonMap::AminoAcidAt(std::size_t base) const {
  if (base < firstBase_ || base >= firstBase_ + 3 * aminoAcids_) {
    return std::nullopt;
  }
  return (base - firstBase_) / 3;
}

Span CodonMap::BasesOf(Span codes) const {
  const std::size_t first = std::min(codes.begin / unit_, aminoAcids_);
  // The end rounds up, so a partly covered amino acid counts: at 3 codes each, codes 2 to 4 touch
  // two amino acids and give 6 bases.
  const std::size_t last = std::min((codes.end + unit_ - 1) / unit_, aminoAcids_);
  return {firstBase_ + 3 * first, firstBase_ + 3 * last};
}

Span CodonMap::CodesOf(Span bases) const {
  const std::size_t begin = std::max(bases.begin, firstBase_);
  const std::size_t end = std::min(bases.end, firstBase_ + 3 * aminoAcids_);
  if (end <= begin) {
    return {};
  }
  return {(begin - firstBase_) / 3 * unit_, (end - firstBase_ + 2) / 3 * unit_};
}

TranslatedStretch StretchOf(const TranslationResult& result, bool startCodon, bool stopCodon) {
  // Positions in the result count from 1. For AUGGCCUAA with both settings on, start 1 and end 7
  // give codons [0, 6) and stop codon [6, 9).
  const auto first = static_cast<std::size_t>(result.start - 1);
  TranslatedStretch stretch{{first, first + 3 * result.polypeptide.size()}, startCodon, {}};
  if (stopCodon && result.stopCodon != kEndMarker) {
    const auto stop = static_cast<std::size_t>(result.end - 1);
    stretch.stopCodon = Span{stop, stop + 3};
  }
  return stretch;
}

}  // namespace helixia
