// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in the sequence boxes: which code of the sequence a place in a box's text
// stands for, and which RNA bases each amino acid of a translation was read from.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/translation.h"

namespace helixia {

// The stretch [begin, end) of codes or of text positions, counted from 0.
struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;

  [[nodiscard]] bool Empty() const { return end <= begin; }
  [[nodiscard]] std::size_t Size() const { return Empty() ? 0 : end - begin; }
  friend bool operator==(const Span&, const Span&) = default;
};

// Where the codes of a box's text stand, as the reader takes them: a UTF-8 byte order
// mark, the header line (when the text starts with ">") and the line breaks (CR LF, LF or
// a lone CR) hold none; every other byte is one code. Lines of one width a fixed step
// apart are kept as one run, so each answer is arithmetic on a few runs.
class BoxLayout {
 public:
  BoxLayout() = default;  // an empty box

  // Found in one pass over the text.
  explicit BoxLayout(std::string_view text);

  // The same for a text that holds `codes` codes. Lines of one width with "\n" between
  // them, as the program shows a sequence, are confirmed by looking only where the line
  // breaks must stand; any other layout takes the one pass.
  BoxLayout(std::string_view text, std::size_t codes);

  [[nodiscard]] std::size_t Codes() const { return codes_; }

  // The number of codes before a text position.
  [[nodiscard]] std::size_t CodesBefore(std::size_t position) const;

  // The codes a selection covers. A caret, or a selection of no codes, stands for the
  // code after it, or for the last code at the end of the text. Empty only without codes.
  [[nodiscard]] Span CodesOf(Span selection) const;

  // The text of the codes, from the first one to just after the last (the line breaks
  // between them included); empty for no codes.
  [[nodiscard]] Span TextOf(Span codes) const;

 private:
  struct LineRun {
    std::size_t position;   // of the first line's first code
    std::size_t firstCode;  // codes before the run
    std::size_t width;      // codes in each line
    std::size_t stride;     // from one line's start to the next one's
    std::size_t lines;
  };

  void Scan(std::string_view text);
  void AddLine(std::size_t position, std::size_t width);
  [[nodiscard]] std::size_t PositionOf(std::size_t code) const;

  std::vector<LineRun> runs_;
  std::size_t codes_ = 0;
};

// The codons behind a translation's amino acids: amino acid i was read from the bases
// firstBase + 3i to firstBase + 3i + 2 (counted from 0), and the polypeptide box shows
// each amino acid as codesPerAminoAcid codes (1, or 3 for three-letter codes).
class CodonMap {
 public:
  CodonMap(std::size_t firstBase, std::size_t aminoAcids, std::size_t codesPerAminoAcid);

  [[nodiscard]] std::size_t AminoAcids() const { return aminoAcids_; }
  [[nodiscard]] std::size_t CodesPerAminoAcid() const { return unit_; }

  // The amino acid (from 0) that a polypeptide code belongs to.
  [[nodiscard]] std::size_t AminoAcidOf(std::size_t code) const { return code / unit_; }

  // The bases of an amino acid's codon.
  [[nodiscard]] Span CodonOf(std::size_t aminoAcid) const;

  // The amino acid whose codon holds the base, if one does.
  [[nodiscard]] std::optional<std::size_t> AminoAcidAt(std::size_t base) const;

  // The bases of the codons of the amino acids that the polypeptide codes belong to.
  [[nodiscard]] Span BasesOf(Span codes) const;

  // The polypeptide codes of the amino acids whose codons hold any of the bases; empty
  // when the bases lie outside the translated codons.
  [[nodiscard]] Span CodesOf(Span bases) const;

 private:
  std::size_t firstBase_;
  std::size_t aminoAcids_;
  std::size_t unit_;
};

// What a translation read from the RNA, in bases from 0: its codons (the start codon
// first when it began there) and the stop codon that ended it, if the setting let one.
struct TranslatedStretch {
  Span codons;
  bool startCodon = false;
  std::optional<Span> stopCodon;
};

// The stretch of a translation that gave a polypeptide, with the start and stop settings
// it was made with.
TranslatedStretch StretchOf(const TranslationResult& result, bool startCodon, bool stopCodon);

}  // namespace helixia
