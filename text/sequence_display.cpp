// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_display.h"

#include <algorithm>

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

// Hands a box its new lines in batches of whole lines of about a megabyte, so that a
// genome-sized text is laid out in a buffer that stays in the cache and is copied once,
// into the box. A line longer than a batch goes to the box as it stands.
class LineBatches {
 public:
  LineBatches(TextBox& box, std::size_t bytes) : box_(box) {
    batch_.reserve(std::min(bytes, 2 * kBatchBytes));
  }
  LineBatches(const LineBatches&) = delete;
  LineBatches& operator=(const LineBatches&) = delete;

  void Add(std::string_view line) {
    // Only a batch that holds a non-empty line may go first: an empty line alone would
    // add nothing to an empty box.
    if (line.size() >= kBatchBytes && (!hasLines_ || hasText_)) {
      Flush();
      box_.AppendLines(line);
      return;
    }
    if (hasLines_) {
      batch_ += '\n';
    }
    batch_ += line;
    hasLines_ = true;
    hasText_ = hasText_ || !line.empty();
    if (hasText_ && batch_.size() >= kBatchBytes) {
      Flush();
    }
  }

  void Flush() {
    if (hasLines_) {
      box_.AppendLines(batch_);
      batch_.clear();
      hasLines_ = false;
      hasText_ = false;
    }
  }

 private:
  static constexpr std::size_t kBatchBytes = std::size_t{1} << 20;

  TextBox& box_;
  std::string batch_;
  bool hasLines_ = false;
  bool hasText_ = false;
};

}  // namespace

void DisplaySequence(TextBox& box, std::string_view header, std::string_view sequence,
                     std::int32_t codesPerLine, bool clearFirst) {
  const std::string shown = header.empty() ? std::string() : ShortenHeader(header);
  const std::size_t width =
      codesPerLine > 0 ? static_cast<std::size_t>(codesPerLine) : sequence.size();
  const std::size_t sequenceLines = sequence.empty() ? 0 : (sequence.size() + width - 1) / width;
  const std::size_t lines = sequenceLines + (shown.empty() ? 0 : 1) + (clearFirst ? 0 : 1);
  if (clearFirst) {
    box.Clear();
    if (lines == 0) {
      return;
    }
  }
  box.MakeRoom(shown.size() + sequence.size(), lines);
  LineBatches batches(box, shown.size() + sequence.size() + lines);
  if (!clearFirst) {
    batches.Add({});  // one empty line in front of the new lines
  }
  if (!shown.empty()) {
    batches.Add(shown);
  }
  for (std::size_t begin = 0; begin < sequence.size(); begin += width) {
    batches.Add(sequence.substr(begin, width));
  }
  batches.Flush();
}

}  // namespace helixia
