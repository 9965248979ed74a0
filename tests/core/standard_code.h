// SPDX-License-Identifier: GPL-3.0-or-later
// An independent copy of the standard genetic code (NCBI translation table 1) for tests.
#pragma once

#include <string>

#include "core/genetic_code.h"
#include "core/translation.h"

namespace helixia::testing {

// The one-letter amino acid of an RNA codon by NCBI table 1, '*' for a stop codon.
char Table1AminoAcid(const std::string& codon);

// The table as the codon table holds it: "M" for AUG, "_" for stops, codons ordered
// A < C < G < U.
TGeneticCode StandardGeneticCode();

// The genetic code window's cells as laid out: "  AAA" / "     K", " Start (M)", "   Stop!".
CodonGrids StandardCodonGrids();

}  // namespace helixia::testing
