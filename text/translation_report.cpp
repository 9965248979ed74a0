// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/translation_report.h"

#include <algorithm>

namespace helixia {
namespace {

std::string Opening(const TranslationResult& result, const TranslationSettings& settings) {
  if (settings.startCodon) {
    return "Nucleic acid translated from start codon AUG at position " +
           std::to_string(result.start);
  }
  std::string opening = "Nucleic acid translated from sequence begin ";
  if (settings.frame != 1) {
    opening += "at position " + std::to_string(settings.frame) + " ";
  }
  return opening + "(not considering start codon)";
}

}  // namespace

std::array<std::string, 4> TranslationReport(const TranslationResult& result,
                                             const TranslationSettings& settings) {
  const bool endedAtStop = result.stopCodon != kEndMarker;
  std::int64_t translated = result.end - result.start + 1;
  if (settings.stopCodon && endedAtStop) {
    --translated;
  }
  std::string first = Opening(result, settings);
  if (endedAtStop) {
    first +=
        " to stop codon " + result.stopCodon + " at position " + std::to_string(result.end) + ".";
  } else {
    first += " to sequence end ";
    first += settings.stopCodon ? "(no stop codon found)" : "(not considering stop codons)";
    const std::int64_t incomplete = translated % 3;
    if (incomplete == 1) {
      first += ", ignoring the last base";
    } else if (incomplete == 2) {
      first += ", ignoring the last 2 bases";
    }
    first += ".";
    translated -= incomplete;
  }

  std::int64_t aminoAcids = static_cast<std::int64_t>(result.polypeptide.size());
  if (!settings.stopCodon) {
    aminoAcids -= std::count(result.polypeptide.begin(), result.polypeptide.end(), '_');
  }
  const std::string translatedText = std::to_string(translated);
  std::string aminoAcidText = std::to_string(aminoAcids);
  if (translatedText.size() > aminoAcidText.size()) {
    aminoAcidText.insert(0, 1, ' ');
  }
  return {first, "", "Translated RNA length = " + translatedText + " nucleotides.",
          "Polypeptide length    = " + aminoAcidText + " amino acids."};
}

}  // namespace helixia
