// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translation.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace helixia {
namespace {

// The strand a translation reads: RNA as it stands, or DNA read as its transcript (T
// and U both stand for U, since the transcript of a U is a U).
enum class Strand { RNA, DNA };

// Base value A=0, C=1, G=2, U=3; any other byte is 64, so the codon index
// 16*a + 4*b + c lands at 64 or above exactly when the codon is not pure ACGU.
using BaseIndex = std::array<std::uint16_t, 256>;

constexpr BaseIndex MakeBaseIndex(Strand strand) {
  BaseIndex index{};
  for (auto& entry : index) {
    entry = 64;
  }
  index['A'] = 0;
  index['C'] = 1;
  index['G'] = 2;
  index['U'] = 3;
  if (strand == Strand::DNA) {
    index['T'] = 3;
  }
  return index;
}

constexpr BaseIndex kRnaBaseIndex = MakeBaseIndex(Strand::RNA);
constexpr BaseIndex kDnaBaseIndex = MakeBaseIndex(Strand::DNA);
constexpr std::size_t kIndexLimit = 64 * 16 + 64 * 4 + 64 + 1;
constexpr std::int16_t kSlowLookup = -1;

std::size_t CodonIndex(const BaseIndex& index, const char* codon) {
  const auto* bases = reinterpret_cast<const unsigned char*>(codon);
  return 16U * index[bases[0]] + 4U * index[bases[1]] + index[bases[2]];
}

// The codon as the RNA holds it: a DNA codon's T read as U.
std::string RnaCodon(Strand strand, std::string_view codon) {
  std::string rna(codon);
  if (strand == Strand::DNA) {
    for (char& base : rna) {
      base = base == 'T' ? 'U' : base;
    }
  }
  return rna;
}

// The genetic code compiled for lookup: one table cell per codon index gives the
// amino acid of the first equal entry. Entries that are no pure ACGU triplet can only
// equal such codons; those are searched in table order on the slow path.
class CodonLookup {
 public:
  CodonLookup(const TGeneticCode& code, Strand strand)
      : strand_(strand), index_(strand == Strand::DNA ? kDnaBaseIndex : kRnaBaseIndex) {
    std::array<bool, 64> taken{};
    std::array<std::int16_t, 64> pure{};
    pure.fill('X');
    for (const TCodonEntry& entry : code) {
      if (entry.Codon.size() < 3) {
        continue;  // shorter than any codon, so it equals none
      }
      const std::size_t index = CodonIndex(kRnaBaseIndex, entry.Codon.data());
      if (index >= 64) {
        others_.push_back(&entry);
      } else if (!taken[index]) {
        taken[index] = true;
        pure[index] = static_cast<unsigned char>(entry.AminoAcid);
      }
    }
    cells_.fill(others_.empty() ? std::int16_t{'X'} : kSlowLookup);
    std::copy(pure.begin(), pure.end(), cells_.begin());
  }

  // Translates whole codons from bases into out, one code each.
  void Translate(const char* bases, std::size_t codons, char* out) const {
    if (others_.empty()) {
      TranslateCodons<false>(bases, codons, out);
    } else {
      TranslateCodons<true>(bases, codons, out);
    }
  }

 private:
  template <bool kSlowPath>
  void TranslateCodons(const char* bases, std::size_t codons, char* out) const {
    for (std::size_t codon = 0; codon < codons; ++codon, bases += 3) {
      const std::int16_t cell = cells_[CodonIndex(index_, bases)];
      if constexpr (kSlowPath) {
        out[codon] = cell == kSlowLookup ? SearchOthers(std::string_view(bases, 3))
                                         : static_cast<char>(cell);
      } else {
        out[codon] = static_cast<char>(cell);
      }
    }
  }

  [[nodiscard]] char SearchOthers(std::string_view codon) const {
    const std::string rna = RnaCodon(strand_, codon);
    for (const TCodonEntry* entry : others_) {
      if (std::string_view(entry->Codon).substr(0, 3) == rna) {
        return entry->AminoAcid;
      }
    }
    return 'X';
  }

  Strand strand_;
  const BaseIndex& index_;
  std::array<std::int16_t, kIndexLimit> cells_{};
  std::vector<const TCodonEntry*> others_;
};

// The position of the first start codon AUG (ATG or AUG in DNA), or npos.
std::size_t FirstStartCodon(Strand strand, std::string_view bases) {
  if (strand == Strand::RNA) {
    return bases.find("AUG");
  }
  for (std::size_t at = bases.find('A'); at != std::string_view::npos && at + 2 < bases.size();
       at = bases.find('A', at + 1)) {
    if ((bases[at + 1] == 'T' || bases[at + 1] == 'U') && bases[at + 2] == 'G') {
      return at;
    }
  }
  return std::string_view::npos;
}

// Codons are translated this many at a time, then looked through for a stop codon.
constexpr std::size_t kCodonBatch = 4096;

TranslationResult TranslateStrand(Strand strand, std::string_view bases, const TGeneticCode& code,
                                  std::int64_t frameStart, bool startCodon, bool stopCodon,
                                  const WarningCallback& warn) {
  TranslationResult result;
  const auto length = static_cast<std::int64_t>(bases.size());
  std::int64_t start = frameStart < 1 ? 1 : frameStart;
  if (startCodon) {
    const std::size_t found = FirstStartCodon(strand, bases);
    if (found == std::string_view::npos) {
      if (warn) {
        warn(kNoStartCodonCaption, kNoStartCodonText);
      }
      return result;
    }
    start = static_cast<std::int64_t>(found) + 1;
  }
  result.start = start;

  const CodonLookup lookup(code, strand);
  const auto first = static_cast<std::size_t>(start - 1);
  const std::size_t codons = first < bases.size() ? (bases.size() - first) / 3 : 0;
  std::string& polypeptide = result.polypeptide;
  // Room for all, filled a batch at a time: a translation that a stop codon ends early
  // touches no more memory than it uses.
  polypeptide.reserve(codons);
  for (std::size_t done = 0; done < codons;) {
    const std::size_t batch = std::min(kCodonBatch, codons - done);
    polypeptide.resize(done + batch);
    lookup.Translate(bases.data() + first + 3 * done, batch, polypeptide.data() + done);
    const std::size_t stop =
        stopCodon ? std::string_view(polypeptide).find('_', done) : std::string_view::npos;
    if (stop != std::string_view::npos) {
      const std::size_t position = first + 3 * stop;
      result.end = static_cast<std::int64_t>(position) + 1;
      result.stopCodon = RnaCodon(strand, bases.substr(position, 3));
      polypeptide.resize(stop);
      polypeptide.shrink_to_fit();
      break;
    }
    done += batch;
  }
  if (result.end == 0) {
    result.end = length;
  }
  return result;
}

constexpr std::string_view kStopMarker3 = "___";
constexpr std::string_view kUnknownName = "???";

}  // namespace

TranslationResult Translate(std::string_view rna, const TGeneticCode& code, std::int64_t frameStart,
                            bool startCodon, bool stopCodon, const WarningCallback& warn) {
  return TranslateStrand(Strand::RNA, rna, code, frameStart, startCodon, stopCodon, warn);
}

TranslationResult TranslateDna(std::string_view dna, const TGeneticCode& code,
                               std::int64_t frameStart, bool startCodon, bool stopCodon,
                               const WarningCallback& warn) {
  return TranslateStrand(Strand::DNA, dna, code, frameStart, startCodon, stopCodon, warn);
}

bool IsStopCodon(std::string_view codon) {
  return codon == "UAA" || codon == "UAG" || codon == "UGA";
}

std::string_view AminoAcidLabel(std::string_view label) {
  if (label == "Start (M)") {
    return "Start (Met)";
  }
  if (label == "Stop!") {
    return "Stop!";
  }
  if (label.empty() || label.front() < 'A' || label.front() > 'Z') {
    return kUnknownName;
  }
  return ThreeLetterNames[static_cast<std::size_t>(label.front() - 'A')];
}

std::string_view ThreeLetterCode(char code) {
  if (code == 'M') {
    return "Met";
  }
  if (code == '_') {
    return kStopMarker3;
  }
  return AminoAcidLabel(std::string_view(&code, 1));
}

std::string ToThreeLetterCode(std::string_view polypeptide) {
  static const std::array<std::string_view, 256> names = [] {
    std::array<std::string_view, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = ThreeLetterCode(static_cast<char>(byte));
    }
    return table;
  }();
  std::string result(polypeptide.size() * 3, '\0');
  char* out = result.data();
  for (const char code : polypeptide) {
    std::memcpy(out, names[static_cast<unsigned char>(code)].data(), 3);
    out += 3;
  }
  return result;
}

}  // namespace helixia
