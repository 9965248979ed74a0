// SPDX-License-Identifier: GPL-3.0-or-later
// The matches of one motif search, and the questions a find bar asks about them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace helixia {

// Which strand found a match: the motif as given, its reverse complement, or both at the
// same place (a palindromic site such as GAATTC).
enum class Strand : std::uint8_t { Forward, Reverse, Both };

struct MotifMatch {
  std::size_t start = 0;   // 0-based index of its first character in the sequence
  std::size_t length = 0;  // the characters it covers
  Strand strand = Strand::Forward;

  bool operator==(const MotifMatch&) const = default;
};

// Every match of a search as one bit per code and strand, so that a motif found at every
// base costs a quarter byte per base, not a record per match. All positions are
// characters of the searched sequence; a match starting at the same place on both strands
// is one match.
class MotifMatches {
 public:
  using Bits = std::vector<std::uint64_t>;

  MotifMatches() = default;
  // Bit s of forward (of reverse) set: a match starts at code s on that strand; reverse is
  // empty or as long as forward. Each match covers length codes; each code stands for
  // width characters of the sequence (3 for a polypeptide in three-letter codes).
  MotifMatches(Bits forward, Bits reverse, std::size_t length, std::size_t width);

  [[nodiscard]] std::size_t Count() const { return count_; }

  // The first match that starts at or after from.
  [[nodiscard]] std::optional<MotifMatch> NextFrom(std::size_t from) const;

  // The last match that starts before before.
  [[nodiscard]] std::optional<MotifMatch> LastBefore(std::size_t before) const;

  // How many matches start before position; a match's number in the count ("3 of 12") is
  // this for its start, plus one.
  [[nodiscard]] std::size_t CountBefore(std::size_t position) const;

  // The matches that cover any character of [begin, end), in order of their start.
  [[nodiscard]] std::vector<MotifMatch> Overlapping(std::size_t begin, std::size_t end) const;

 private:
  [[nodiscard]] std::uint64_t Word(std::size_t index) const;
  // The first code at or after code where a match starts, or none.
  [[nodiscard]] std::optional<std::size_t> NextCode(std::size_t code) const;
  [[nodiscard]] MotifMatch AtCode(std::size_t code) const;
  // The first code at or after the character position.
  [[nodiscard]] std::size_t CodeFrom(std::size_t position) const;

  Bits forward_;
  Bits reverse_;
  std::size_t length_ = 0;
  std::size_t width_ = 1;
  std::size_t count_ = 0;
};

}  // namespace helixia
