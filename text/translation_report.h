// SPDX-License-Identifier: GPL-3.0-or-later
// The four lines the translation report box shows after a translation.
#pragma once

#include <array>
#include <string>

#include "core/translation.h"

namespace helixia {

struct TranslationSettings {
  bool startCodon = false;  // translation began at the first AUG
  bool stopCodon = false;   // the first stop codon ended it
  int frame = 1;            // the reading frame used when not from the start codon
};

// Where the translation began and ended, the translated length (without the stop codon
// and without an incomplete last codon) and the polypeptide length (stop markers "_"
// not counted), as: first line, an empty line, "Translated RNA length = ..." and
// "Polypeptide length    = ...", in the user's language. The polypeptide length gets one
// leading space when it has fewer digits than the translated length.
[[nodiscard]] std::array<std::string, 4> TranslationReport(const TranslationResult& result,
                                                           const TranslationSettings& settings);

}  // namespace helixia
