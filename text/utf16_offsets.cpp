// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf16_offsets.h"

#include <algorithm>

namespace helixia {
namespace {

constexpr std::size_t kBlockBytes = 4096;

// The code units a byte adds: a continuation byte none, a lead byte of four bytes two,
// any other byte one. Branch-free, so that counting a text goes sixteen bytes at a time.
int UnitsOf(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return static_cast<int>((byte & 0xC0) != 0x80) + static_cast<int>(byte >= 0xF0);
}

std::int64_t CountUnits(std::string_view bytes) {
  std::uint32_t units = 0;  // a block's count: at most twice its bytes
  for (const char c : bytes) {
    units += static_cast<std::uint32_t>(UnitsOf(c));
  }
  return units;
}

}  // namespace

void Utf16Offsets::Count(std::string_view text) {
  blockOffsets_.clear();
  blockOffsets_.reserve(text.size() / kBlockBytes + 1);
  total_ = 0;
  for (std::size_t block = 0; block < text.size(); block += kBlockBytes) {
    blockOffsets_.push_back(total_);
    total_ += CountUnits(text.substr(block, kBlockBytes));
  }
}

std::int64_t Utf16Offsets::OffsetOf(std::string_view text, std::int64_t position) const {
  const auto at = static_cast<std::size_t>(
      std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(text.size())));
  if (at == text.size()) {
    return total_;
  }
  const std::size_t block = at / kBlockBytes;
  return blockOffsets_[block] +
         CountUnits(text.substr(block * kBlockBytes, at - block * kBlockBytes));
}

std::int64_t Utf16Offsets::PositionOf(std::string_view text, std::int64_t offset) const {
  if (offset <= 0 || blockOffsets_.empty()) {
    return 0;
  }
  if (offset >= total_) {
    return static_cast<std::int64_t>(text.size());
  }
  // The last block that begins at or before the offset, then its characters one by one.
  const auto block = static_cast<std::size_t>(
      std::upper_bound(blockOffsets_.begin(), blockOffsets_.end(), offset) - blockOffsets_.begin() -
      1);
  std::int64_t units = blockOffsets_[block];
  std::size_t at = block * kBlockBytes;
  while (at < text.size() && UnitsOf(text[at]) == 0) {
    ++at;  // the rest of a character begun in the block before
  }
  for (; at < text.size(); ++at) {
    const int charUnits = UnitsOf(text[at]);
    if (charUnits > 0 && units + charUnits > offset) {
      break;
    }
    units += charUnits;
  }
  return static_cast<std::int64_t>(at);
}

}  // namespace helixia
