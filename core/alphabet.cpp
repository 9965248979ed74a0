// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace helixia {
namespace {

// Each nucleic acid alphabet becomes a 256-entry table of flag bits at compile time, so testing a
// character takes one lookup and an AND with the wanted flag. FirstInvalidCode does the scanning;
// IsValidSequence only asks whether that scan reached the end.
constexpr std::uint8_t kStandard = 1;
constexpr std::uint8_t kExtended = 2;

// One byte of flags per character: which alphabets it belongs to.
using CodeTable = std::array<std::uint8_t, 256>;

constexpr CodeTable MakeCodeTable(std::string_view codes) {
  CodeTable table{};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const auto code = static_cast<unsigned char>(codes[i]);
    // Position decides the flags: 'A' gets both (3), 'M' only the extended one (2), so a standard
    // check refuses M because 2 & 1 is 0. Bytes not listed stay 0 and fail either check.
    table[code] = i < 4 ? (kStandard | kExtended) : kExtended;
  }
  return table;
}

constexpr CodeTable kDNATable = MakeCodeTable(DNACodes);
constexpr CodeTable kRNATable = MakeCodeTable(RNACodes);
constexpr CodeTable kNoCodes{};

const CodeTable& TableOf(SequenceKind kind) {
  switch (kind) {
    case SequenceKind::DNA:
      return kDNATable;
    case SequenceKind::RNA:
      return kRNATable;
    case SequenceKind::PROT:
      break;
  }
  return kNoCodes;
}

}  // namespace

std::string_view KindWord(SequenceKind kind) {
  switch (kind) {
    case SequenceKind::DNA:
      return "DNA";
    case SequenceKind::RNA:
      return "RNA";
    case SequenceKind::PROT:
      break;
  }
  return "PROT";
}

bool IsValidSequence(SequenceKind kind, std::string_view sequence, bool extended) {
  return FirstInvalidCode(kind, sequence, extended) == sequence.size();
}

std::size_t FirstInvalidCode(SequenceKind kind, std::string_view sequence, bool extended) {
  const CodeTable& table = TableOf(kind);
  const std::uint8_t wanted = extended ? kExtended : kStandard;
  // Blocks keep the inner loop branch-free; only the first bad block is searched.
  constexpr std::size_t kBlock = 4096;
  // Unsigned bytes keep characters above 127 from becoming negative table indexes.
  const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
  for (std::size_t begin = 0; begin < sequence.size(); begin += kBlock) {
    const std::size_t end = std::min(sequence.size(), begin + kBlock);
    // Starting from the wanted flag leaves only that bit to survive; one byte without it clears
    // the block's result for good.
    std::uint8_t all = wanted;
    for (std::size_t i = begin; i < end; ++i) {
      all &= table[bytes[i]];
    }
    if (all == 0) {
      // A failed block holds a refused byte, so the search cannot run off its end. Subtracting
      // bytes makes the index relative to the whole sequence.
      return static_cast<std::size_t>(
          std::find_if(bytes + begin, bytes + end,
                       [&](unsigned char byte) { return (table[byte] & wanted) == 0; }) -
          bytes);
    }
  }
  return sequence.size();
}

}  // namespace helixia
