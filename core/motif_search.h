// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a motif of base or amino acid codes in a sequence, every match counted.
#pragma once

#include <string>
#include <string_view>

#include "core/alphabet.h"
#include "core/motif_matches.h"

namespace helixia {

struct MotifOptions {
  bool bothStrands = false;  // DNA and RNA: search the motif's reverse complement too
  bool threeLetter = false;  // PROT: the sequence is in three-letter codes
};

struct MotifSearchResult {
  // Empty, or the first character of the motif that is no code (its UTF-8 bytes, whole);
  // the motif was then not searched.
  std::string invalidCode;
  MotifMatches matches;
};

// Every place where the motif matches the sequence, overlapping places included; case
// never matters. A motif code matches a sequence code when it stands for everything the
// sequence code stands for, so an ambiguous code in the sequence matches only codes at
// least as wide; a character of the sequence that is no code matches nothing.
// - DNA and RNA: the motif is IUPAC base codes, T and U the same base. N matches any
//   code and R matches A, G and R, while an R in the sequence matches only R, V, D and N.
//   With bothStrands the reverse complement is searched as well; a place both find is
//   one match on Strand::Both (every match of GAATTC is).
// - PROT: the motif is amino acid letters (J, O and U are none), X matches any amino acid
//   but not the stop "_", B matches D and N, Z matches E and Q. With threeLetter the
//   sequence is read by FromThreeLetterCode, the motif too when it is made of whole
//   three-letter names ("MetAla", "ALA"), otherwise as one-letter codes ("MA"); a match
//   then covers whole three-letter groups.
// An empty motif, or one longer than the sequence, gives no match and no error.
[[nodiscard]] MotifSearchResult FindMotif(SequenceKind kind, std::string_view sequence,
                                          std::string_view motif, MotifOptions options);

}  // namespace helixia
