// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translation.h"

#include <cstring>
#include <vector>

namespace helixia {
namespace {

// Base value A=0, C=1, G=2, U=3; any other byte is 64, so the codon index
// 16*a + 4*b + c lands at 64 or above exactly when the codon is not pure ACGU.
constexpr std::array<std::uint16_t, 256> MakeBaseIndex() {
  std::array<std::uint16_t, 256> index{};
  for (auto& entry : index) {
    entry = 64;
  }
  index['A'] = 0;
  index['C'] = 1;
  index['G'] = 2;
  index['U'] = 3;
  return index;
}

constexpr std::array<std::uint16_t, 256> kBaseIndex = MakeBaseIndex();
constexpr std::size_t kIndexLimit = 64 * 16 + 64 * 4 + 64 + 1;
constexpr std::int16_t kSlowLookup = -1;

std::size_t CodonIndex(const char* codon) {
  const auto* bases = reinterpret_cast<const unsigned char*>(codon);
  return 16U * kBaseIndex[bases[0]] + 4U * kBaseIndex[bases[1]] + kBaseIndex[bases[2]];
}

// The genetic code compiled for lookup: one table cell per codon index gives the
// amino acid of the first equal entry. Entries that are no pure ACGU triplet can only
// equal such codons; those are searched in table order on the slow path.
class CodonLookup {
 public:
  explicit CodonLookup(const TGeneticCode& code) {
    std::array<bool, 64> taken{};
    std::array<std::int16_t, 64> pure{};
    pure.fill('X');
    for (const TCodonEntry& entry : code) {
      if (entry.Codon.size() < 3) {
        continue;  // shorter than any codon, so it equals none
      }
      const std::size_t index = CodonIndex(entry.Codon.data());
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

  char AminoAcid(const char* codon) const {
    const std::int16_t cell = cells_[CodonIndex(codon)];
    return cell == kSlowLookup ? SearchOthers(std::string_view(codon, 3)) : static_cast<char>(cell);
  }

 private:
  [[nodiscard]] char SearchOthers(std::string_view codon) const {
    for (const TCodonEntry* entry : others_) {
      if (std::string_view(entry->Codon).substr(0, 3) == codon) {
        return entry->AminoAcid;
      }
    }
    return 'X';
  }

  std::array<std::int16_t, kIndexLimit> cells_{};
  std::vector<const TCodonEntry*> others_;
};

constexpr std::string_view kStopMarker3 = "___";
constexpr std::string_view kUnknownName = "???";

}  // namespace

TranslationResult Translate(std::string_view rna, const TGeneticCode& code, std::int64_t frameStart,
                            bool startCodon, bool stopCodon, const WarningCallback& warn) {
  TranslationResult result;
  const auto length = static_cast<std::int64_t>(rna.size());
  std::int64_t start = frameStart < 1 ? 1 : frameStart;
  if (startCodon) {
    const std::size_t found = rna.find("AUG");
    if (found == std::string_view::npos) {
      if (warn) {
        warn(kNoStartCodonCaption, kNoStartCodonText);
      }
      return result;
    }
    start = static_cast<std::int64_t>(found) + 1;
  }
  result.start = start;

  const CodonLookup lookup(code);
  std::size_t position = static_cast<std::size_t>(start - 1);
  const std::size_t codons = position < rna.size() ? (rna.size() - position) / 3 : 0;
  result.polypeptide.resize(codons);
  char* out = result.polypeptide.data();
  std::size_t written = 0;
  for (; written < codons; ++written, position += 3) {
    const char aminoAcid = lookup.AminoAcid(rna.data() + position);
    if (aminoAcid == '_' && stopCodon) {
      result.end = static_cast<std::int64_t>(position) + 1;
      result.stopCodon.assign(rna.substr(position, 3));
      break;
    }
    out[written] = aminoAcid;
  }
  result.polypeptide.resize(written);
  if (result.end == 0) {
    result.end = length;
  }
  return result;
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
