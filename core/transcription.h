// SPDX-License-Identifier: GPL-3.0-or-later
// Complement, reverse complement and transcription of nucleic acid sequences.
#pragma once

#include <string>
#include <string_view>

namespace helixia {

// Complement of each capital letter A to Z, in alphabetical order. The fifteen DNA codes
// pair up (A-T, C-G, M-K, R-Y, V-B, H-D; W, S and N are their own complement); every
// other letter, U included, has no complement and gives "?".
inline constexpr std::string_view ComplementTable = "TVGH??CD??M?KN???YSA?BW?R?";

// The complement of one code. Anything but a capital letter (lowercase, digits,
// blanks, any other byte) gives '?'.
[[nodiscard]] char ComplementBase(char base);

// The complement read backwards, as long as the input: "GATTACA" gives "TGTAATC",
// "ACGU" gives "?CGT" (U has no complement).
[[nodiscard]] std::string ReverseComplement(std::string_view dna);

// Every capital T becomes U; everything else, lowercase t included, is copied.
[[nodiscard]] std::string Transcribe(std::string_view dna);

// Every capital U becomes T; everything else, lowercase u included, is copied.
[[nodiscard]] std::string ReverseTranscribe(std::string_view rna);

// The same three in the string's own room, so a genome-sized sequence is not copied.
void ReverseComplementInPlace(std::string& dna);
void TranscribeInPlace(std::string& dna);
void ReverseTranscribeInPlace(std::string& rna);

}  // namespace helixia
