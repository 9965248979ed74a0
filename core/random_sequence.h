// SPDX-License-Identifier: GPL-3.0-or-later
// Random nucleic acid sequences for practice.
#pragma once

#include <cstdint>
#include <string>

#include "core/alphabet.h"
#include "core/random_generator.h"

namespace helixia {

struct RandomSequenceResult {
  std::string header;    // ">Random DNA sequence" or ">Random RNA sequence"
  std::string sequence;  // capitals, no line breaks
};

// The longest random sequence a caller should ask for: requests that could give more are
// refused by the caller with a message before RandomSequence is called, so that a request
// of up to 2^31 - 1 bases never exhausts memory. 2^28 bases take about 3 s to draw and,
// shown with the window's other fields, stay within what a classroom laptop holds.
inline constexpr std::int64_t kMaxRandomLength = std::int64_t{1} << 28;

// The longest sequence a call with these bounds can give: the whole codons of the largest
// drawn length (the minimum when max < min) and a stop codon, so 2^28 can give 2^28 + 2.
[[nodiscard]] std::int64_t LargestRandomLength(std::int32_t minimumLength,
                                               std::int32_t maximumLength);

// The drawn length: uniform from minimumLength to maximumLength. When the maximum lies
// below the minimum the minimum is drawn; the draw below 1 is made all the same, so
// the order of draws never changes.
[[nodiscard]] std::int64_t DrawRandomLength(RandomSource& random, std::int32_t minimumLength,
                                            std::int32_t maximumLength);

// A random sequence of round(len / 3) codons without a stop codon in frame 1, where len
// is the drawn length. In three calls out of four one stop codon is then inserted in
// frame 1 before one of the codons of the last third, so it is always followed by a
// codon (unless there are none). A base is uncertain (one of M R W S Y K V H D B N, or
// N alone with unknownOnly) with probability uncertainPercent / 100, as long as the
// uncertain bases stay below that share of len. DNA has T where RNA has U.
[[nodiscard]] RandomSequenceResult RandomSequence(SequenceKind kind, std::int32_t minimumLength,
                                                  std::int32_t maximumLength,
                                                  std::int32_t uncertainPercent, bool unknownOnly,
                                                  RandomSource& random);

}  // namespace helixia
