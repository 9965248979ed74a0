// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence kinds and the two nucleic acid alphabets.
#pragma once

#include <string_view>

namespace helixia {

enum class SequenceKind { DNA, RNA, PROT };

// The kind's word as users read it in messages and headers: "DNA", "RNA" or "PROT".
[[nodiscard]] std::string_view KindWord(SequenceKind kind);

// Fifteen codes each, in a fixed order that other routines rely on by position:
// the four standard bases first, then the extended codes M R W S Y K V H D B N.
inline constexpr std::string_view DNACodes = "ACGTMRWSYKVHDBN";
inline constexpr std::string_view RNACodes = "ACGUMRWSYKVHDBN";

// True when every character is one of the first 4 codes of the kind's alphabet, or of
// all 15 when extended is set. Case-sensitive: "acgt" is never valid. For PROT every
// non-empty sequence is invalid. The empty sequence is always valid.
[[nodiscard]] bool IsValidSequence(SequenceKind kind, std::string_view sequence, bool extended);

// The index of the first character that IsValidSequence refuses, or the sequence's size
// when it refuses none.
[[nodiscard]] std::size_t FirstInvalidCode(SequenceKind kind, std::string_view sequence,
                                           bool extended);

}  // namespace helixia
