// SPDX-License-Identifier: GPL-3.0-or-later
// The genetic code and the translation of RNA into a polypeptide.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace helixia {

// One row of the genetic code. Codon is a three-letter field ("AUG"): only its first
// three characters count, so "AAAX" stands for AAA and a shorter one matches no codon. AminoAcid is
// the one-letter code, "M" for the start codon AUG, "_" for a stop codon.
struct TCodonEntry {
  std::string Codon;
  char AminoAcid = 'X';
};

// 64 entries in alphabetical codon order over A < C < G < U: entry 16*b1 + 4*b2 + b3
// (0-based) for bases read as A=0, C=1, G=2, U=3.
using TGeneticCode = std::array<TCodonEntry, 64>;

// The stop codon result of a translation that no stop codon ended.
inline constexpr std::string_view kEndMarker = "END";

// The warning a translation from the start codon gives when the RNA holds no AUG.
inline constexpr std::string_view kNoStartCodonCaption = "RNA translation";
inline constexpr std::string_view kNoStartCodonText = "No start codon found!";

// Shows a modal warning: caption, then text. Translate calls it before it returns.
using WarningCallback = std::function<void(std::string_view caption, std::string_view text)>;

struct TranslationResult {
  std::string polypeptide;
  std::int64_t start = 0;  // 1-based first base of the first codon read; 0: no start codon
  std::int64_t end = 0;    // first base of the ending stop codon, else the RNA's length
  std::string stopCodon = std::string(kEndMarker);
};

// Translates rna codon by codon from frameStart (1-based, at least 1), or from the first
// AUG in any frame when startCodon is set (frameStart is then ignored). With stopCodon
// set the first in-frame stop codon ends the translation and adds nothing; otherwise
// each stop codon stands as "_". A codon not in the table gives "X"; an incomplete last
// codon is ignored. With startCodon set and no AUG, warn is called once with
// kNoStartCodonCaption and kNoStartCodonText and the result is empty with start and end 0.
// The first table entry equal to a codon wins.
[[nodiscard]] TranslationResult Translate(std::string_view rna, const TGeneticCode& code,
                                          std::int64_t frameStart, bool startCodon, bool stopCodon,
                                          const WarningCallback& warn);

// Translate of Transcribe(dna), without making the transcript: T and U of the DNA both
// read as U, and the stop codon comes back as the RNA codon ("UAA").
[[nodiscard]] TranslationResult TranslateDna(std::string_view dna, const TGeneticCode& code,
                                             std::int64_t frameStart, bool startCodon,
                                             bool stopCodon, const WarningCallback& warn);

// True exactly for "UAA", "UAG" and "UGA" (case-sensitive; "TAG" is false).
[[nodiscard]] bool IsStopCodon(std::string_view codon);

// Three-letter names of the capital letters A to Z; O, U and J are "???", X is "Xxx".
inline constexpr std::array<std::string_view, 26> ThreeLetterNames = {
    "Ala", "Asx", "Cys", "Asp", "Glu", "Phe", "Gly", "His", "Ile", "???", "Lys", "Leu", "Met",
    "Asn", "???", "Pro", "Gln", "Arg", "Ser", "Thr", "???", "Val", "Trp", "Xxx", "Tyr", "Glx"};

// The three-letter label of a genetic code cell: "Start (M)" gives "Start (Met)", "Stop!"
// stays "Stop!", any other label gives the name of its first letter ("K..." gives "Lys").
// A label that does not begin with a capital letter gives "???".
[[nodiscard]] std::string_view AminoAcidLabel(std::string_view label);

// The three-letter form of one polypeptide code: "M" is "Met", "_" is "___", "X" "Xxx".
[[nodiscard]] std::string_view ThreeLetterCode(char code);

// The whole polypeptide in three-letter form, three times as long: "MA_X" gives
// "MetAla___Xxx".
[[nodiscard]] std::string ToThreeLetterCode(std::string_view polypeptide);

}  // namespace helixia
