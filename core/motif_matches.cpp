// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motif_matches.h"

#include <algorithm>
#include <bit>

namespace helixia {
namespace {

// Matches are kept as bit sets, 64 codes to a word, and queries are answered by masking the
// partial word at a boundary and then walking whole words. Character positions are first converted
// to code indexes, and hits are turned back into character ranges by AtCode. Word merges the
// strands, so counting and stepping see one match per start.
constexpr std::size_t kWordBits = 64;

// The bits of a word below bit, 0 to 64: those of the lower codes.
constexpr std::uint64_t BitsBelow(std::size_t bit) {
  // Zero is handled apart because shifting a 64-bit value by 64 is undefined. BitsBelow(3) is
  // binary 111.
  return bit == 0 ? 0 : ~std::uint64_t{0} >> (kWordBits - bit);
}

}  // namespace

MotifMatches::MotifMatches(Bits forward, Bits reverse, std::size_t length, std::size_t width)
    : forward_(std::move(forward)), reverse_(std::move(reverse)), length_(length), width_(width) {
  for (std::size_t w = 0; w < forward_.size(); ++w) {
    count_ += static_cast<std::size_t>(std::popcount(Word(w)));
  }
}

std::uint64_t MotifMatches::Word(std::size_t index) const {
  return forward_[index] | (reverse_.empty() ? 0 : reverse_[index]);
}

std::size_t MotifMatches::CodeFrom(std::size_t position) const {
  // Rounds up: with width 3, position 3 gives code 1 and position 4 gives code 2. Adding width - 1
  // before dividing could overflow for a huge position.
  return position / width_ + (position % width_ == 0 ? 0 : 1);
}

MotifMatch MotifMatches::AtCode(std::size_t code) const {
  const std::size_t w = code / kWordBits;
  const std::uint64_t bit = std::uint64_t{1} << (code % kWordBits);
  const bool forward = (forward_[w] & bit) != 0;
  const bool reverse = !reverse_.empty() && (reverse_[w] & bit) != 0;
  // Reverse is what remains when the forward bit is clear, so code must be one where a match
  // starts.
  const Strand strand = forward && reverse ? Strand::Both
                        : forward          ? Strand::Forward
                                           : Strand::Reverse;
  return {code * width_, length_ * width_, strand};
}

std::optional<std::size_t> MotifMatches::NextCode(std::size_t code) const {
  std::size_t w = code / kWordBits;
  if (w >= forward_.size()) {
    return std::nullopt;
  }
  std::uint64_t word = Word(w) & ~BitsBelow(code % kWordBits);
  while (word == 0) {
    if (++w == forward_.size()) {
      return std::nullopt;
    }
    word = Word(w);
  }
  return w * kWordBits + static_cast<std::size_t>(std::countr_zero(word));
}

std::optional<MotifMatch> MotifMatches::NextFrom(std::size_t from) const {
  const std::optional<std::size_t> code = NextCode(CodeFrom(from));
  return code ? std::optional(AtCode(*code)) : std::nullopt;
}

std::optional<MotifMatch> MotifMatches::LastBefore(std::size_t before) const {
  // The clamp lets before lie far past the last match without reading beyond the words.
  const std::size_t limit = std::min(CodeFrom(before), forward_.size() * kWordBits);
  if (limit == 0) {
    return std::nullopt;
  }
  std::size_t w = (limit - 1) / kWordBits;
  // The mask width is 1 to 64: limit 64 keeps all of word 0, limit 65 keeps only bit 0 of word 1.
  std::uint64_t word = Word(w) & BitsBelow(limit - w * kWordBits);
  while (word == 0) {
    // The test sees w before the decrement, so word 0 ends the walk before w can wrap.
    if (w-- == 0) {
      return std::nullopt;
    }
    word = Word(w);
  }
  return AtCode(w * kWordBits + kWordBits - 1 - static_cast<std::size_t>(std::countl_zero(word)));
}

std::size_t MotifMatches::CountBefore(std::size_t position) const {
  const std::size_t limit = std::min(CodeFrom(position), forward_.size() * kWordBits);
  std::size_t count = 0;
  const std::size_t whole = limit / kWordBits;
  for (std::size_t w = 0; w < whole; ++w) {
    count += static_cast<std::size_t>(std::popcount(Word(w)));
  }
  if (limit % kWordBits != 0) {
    // The clamped limit is a multiple of 64 at the very end, so a remainder means that word whole
    // exists.
    count += static_cast<std::size_t>(std::popcount(Word(whole) & BitsBelow(limit % kWordBits)));
  }
  return count;
}

std::vector<MotifMatch> MotifMatches::Overlapping(std::size_t begin, std::size_t end) const {
  std::vector<MotifMatch> matches;
  if (length_ == 0 || begin >= end) {
    return matches;
  }
  // A match covers codes [s, s + length): it reaches begin when s + length > begin's code.
  const std::size_t firstCode = begin / width_;
  // With length 5 and firstCode 10 the search starts at code 6, whose match covers 6 to 10. Near
  // the start, 0 avoids an unsigned underflow.
  const std::size_t code = firstCode >= length_ ? firstCode - length_ + 1 : 0;
  // Rounding up keeps a code that end cuts through: width 3 and end 4 give 2, so code 1,
  // characters 3 to 5, still counts.
  const std::size_t endCode = CodeFrom(end);
  for (std::optional<std::size_t> next = NextCode(code); next && *next < endCode;
       next = NextCode(*next + 1)) {
    matches.push_back(AtCode(*next));
  }
  return matches;
}

}  // namespace helixia
