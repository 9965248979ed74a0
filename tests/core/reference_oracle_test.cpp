// SPDX-License-Identifier: GPL-3.0-or-later
// The fast routines against plain loops that follow their definitions step by step.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/alphabet.h"
#include "core/composition.h"
#include "core/transcription.h"
#include "core/translation.h"
#include "standard_code.h"

namespace helixia {
namespace {

// Runs the library's sequence routines beside slow references on generated text and asserts equal
// results. The Plain functions are the references, RandomText makes the input, and
// ExpectWeightsEqual holds the loop that the two weight tests share. A test that draws random text
// carries one seeded engine through its lengths, so adding or reordering a draw changes the inputs
// after it. The TranslateDna test compares two library routines with each other, so it leans on
// the first test, which checks Translate against PlainTranslate.
struct PlainTranslation {
  std::string polypeptide;
  std::int64_t start = 0;
  // With a stop codon this is the 1-based position of its first base, otherwise the text's length.
  // It stays 0 when a required start codon is missing.
  std::int64_t end = 0;
  // "END" remains whenever no stop codon ended the translation, also when stopping is switched
  // off.
  std::string stopCodon = "END";
  int warnings = 0;
};

// Positions are 1-based, and frame must be at least 1: a frame of 0 would make p - 1 wrap around
// in substr. With startCodon set, frame plays no part, because reading begins at the first AUG
// wherever it lies.
PlainTranslation PlainTranslate(const std::string& rna, const TGeneticCode& code, int frame,
                                bool startCodon, bool stopCodon) {
  PlainTranslation r;
  const std::size_t found = rna.find("AUG");
  // Adding 1 leaves 0 free to mean "no AUG". In GGAUGUUU find gives 2, so start becomes 3.
  r.start = found == std::string::npos ? 0 : static_cast<std::int64_t>(found) + 1;
  if (startCodon && r.start == 0) {
    ++r.warnings;
    // Leaves before the fallback at the bottom, so end stays 0 and is not set to the length.
    return r;
  }
  // Drops the AUG position found above, since reading then begins at the frame whether or not an
  // AUG exists.
  if (!startCodon) {
    r.start = frame;
  }
  bool ended = false;
  // The bound keeps p - 1 below the size, so substr cannot throw. A start past the end, such as
  // frame 3 on two letters, skips the loop.
  for (std::int64_t p = r.start; p <= static_cast<std::int64_t>(rna.size()) && !ended; p += 3) {
    const std::string codon = rna.substr(static_cast<std::size_t>(p - 1), 3);
    // One or two letters left at the end add nothing, not even an X.
    if (codon.size() < 3) {
      continue;
    }
    // X stands unless an entry equals the codon. The break below makes the first of several equal
    // entries win.
    char aminoAcid = 'X';
    for (const TCodonEntry& entry : code) {
      if (entry.Codon == codon) {
        aminoAcid = entry.AminoAcid;
        break;
      }
    }
    // With stopCodon off, a stop codon falls to the else branch and puts its '_' into the
    // polypeptide.
    if (aminoAcid == '_' && stopCodon) {
      r.end = p;
      r.stopCodon = codon;
      ended = true;
    } else {
      r.polypeptide += aminoAcid;
    }
  }
  // A stop codon sets end to at least 1, so 0 here means that none was met.
  if (r.end == 0) {
    r.end = static_cast<std::int64_t>(rna.size());
  }
  return r;
}

// PROT matches neither table, so a non-empty protein text is refused and an empty one accepted,
// with or without extended.
bool PlainIsValid(SequenceKind kind, const std::string& sequence, bool extended) {
  // Only this many leading entries of the code tables are tried, so the result depends on the
  // tables' order.
  const std::size_t allowed = extended ? 15 : 4;
  for (char c : sequence) {
    bool found = false;
    for (std::size_t i = 0; i < allowed; ++i) {
      found = found || (kind == SequenceKind::DNA && DNACodes[i] == c) ||
              (kind == SequenceKind::RNA && RNACodes[i] == c);
    }
    if (!found) {
      return false;
    }
  }
  return true;
}

// Floating-point sums depend on the order of the additions. Adding letter by letter from the
// front, and the constant last, is therefore part of the expected value, and a reordered sum could
// differ in its last bits.
WeightRange PlainMolecularWeight(const std::string& dna) {
  WeightRange sum;
  for (char c : dna) {
    const WeightRange w = NucleotideWeight(c);
    sum.minimum += w.minimum;
    sum.maximum += w.maximum;
  }
  sum.minimum += 17.01;
  sum.maximum += 17.01;
  return sum;
}

// A letter repeated in the alphabet is drawn proportionally more often, which is how the tests
// weight their input. The alphabet must not be empty, or size() - 1 would wrap around.
std::string RandomText(std::mt19937& engine, std::size_t length, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text(length, ' ');
  for (char& c : text) {
    c = alphabet[pick(engine)];
  }
  return text;
}

TEST(ReferenceOracle, TranslateMatchesPlainLoopForEveryLengthFrameAndFlag) {
  std::mt19937 engine(20261221);
  const TGeneticCode code = testing::StandardGeneticCode();
  // Mostly bases, so start and stop codons are frequent; N, T and lowercase give X.
  const std::string_view alphabet = "ACGUACGUACGUAUGUAAUGANTu";
  // Starting from 0 covers texts shorter than the frame and every remainder of a codon at the end.
  for (std::size_t length = 0; length <= 200; ++length) {
    const std::string rna = RandomText(engine, length, alphabet);
    for (int frame = 1; frame <= 3; ++frame) {
      // Bit 0 is startCodon and bit 1 is stopCodon, so 0 to 3 run through the four combinations.
      for (int flags = 0; flags < 4; ++flags) {
        const bool startCodon = (flags & 1) != 0;
        const bool stopCodon = (flags & 2) != 0;
        int warnings = 0;
        const TranslationResult fast =
            Translate(rna, code, frame, startCodon, stopCodon,
                      [&warnings](std::string_view, std::string_view) { ++warnings; });
        const PlainTranslation plain = PlainTranslate(rna, code, frame, startCodon, stopCodon);
        ASSERT_EQ(fast.polypeptide, plain.polypeptide) << rna << " frame " << frame << " " << flags;
        ASSERT_EQ(fast.start, plain.start) << rna;
        ASSERT_EQ(fast.end, plain.end) << rna;
        ASSERT_EQ(fast.stopCodon, plain.stopCodon) << rna;
        ASSERT_EQ(warnings, plain.warnings) << rna;
      }
    }
  }
}

TEST(ReferenceOracle, IsValidSequenceMatchesPlainSearchForEveryLength) {
  std::mt19937 engine(7);
  // Rare bad characters, so both answers occur at every length.
  const std::string alphabet = std::string(60, 'A') + "CGTUN" + std::string(40, 'C') + "a ";
  for (std::size_t length = 0; length <= 200; ++length) {
    for (int round = 0; round < 4; ++round) {
      const std::string text = RandomText(engine, length, alphabet);
      // At length 0 all six combinations must answer true, since the reference finds no letter to
      // refuse.
      for (SequenceKind kind : {SequenceKind::DNA, SequenceKind::RNA, SequenceKind::PROT}) {
        for (bool extended : {false, true}) {
          ASSERT_EQ(IsValidSequence(kind, text, extended), PlainIsValid(kind, text, extended))
              << text;
        }
      }
    }
  }
}

TEST(ReferenceOracle, ReverseComplementMatchesAPlainBackwardWalkForEveryLength) {
  std::mt19937 engine(11);
  // Holds the zero byte and the bytes from 128 up, which are negative where char is signed.
  // RandomText goes by the view's size, so the zero byte does not cut the alphabet short.
  std::string everyByte(256, '\0');
  for (std::size_t b = 0; b < everyByte.size(); ++b) {
    everyByte[b] = static_cast<char>(b);
  }
  for (std::size_t length = 0; length <= 200; ++length) {
    const std::string dna = RandomText(engine, length, everyByte);
    std::string plain;
    // Counts from size down to 1 and reads i - 1, because an unsigned i could never fall below 0
    // to end the loop.
    for (std::size_t i = dna.size(); i > 0; --i) {
      plain += ComplementBase(dna[i - 1]);
    }
    ASSERT_EQ(ReverseComplement(dna), plain) << length;
  }
}

// A weight routine against its plain counterpart, to the last bit, on random DNA of many
// lengths drawn from each alphabet.
template <typename Fast, typename Plain>
void ExpectWeightsEqual(unsigned seed, std::initializer_list<std::string_view> alphabets, Fast fast,
                        Plain plain) {
  std::mt19937 engine(seed);
  // The long texts give rounding differences many additions in which to show.
  for (std::size_t length : {0U, 1U, 7U, 200U, 4099U, 100000U, 3000000U}) {
    for (std::string_view alphabet : alphabets) {
      const std::string dna = RandomText(engine, length, alphabet);
      const WeightRange fastWeight = fast(dna);
      const WeightRange plainWeight = plain(dna);
      // Exact equality is intended, not a tolerance. The message gives length and alphabet instead
      // of the DNA, which can be three million letters long.
      ASSERT_EQ(fastWeight.minimum, plainWeight.minimum) << length << " " << alphabet;
      ASSERT_EQ(fastWeight.maximum, plainWeight.maximum) << length << " " << alphabet;
    }
  }
}

TEST(ReferenceOracle, MolecularWeightEqualsInOrderSummationToTheLastBit) {
  // A one-letter alphabet gives a run of a single base, so the same value is added again and
  // again.
  ExpectWeightsEqual(
      42, {std::string_view("ACGT"), DNACodes, std::string_view("C"), std::string_view("G")},
      [](const std::string& dna) { return MolecularWeight(dna); },
      [](const std::string& dna) { return PlainMolecularWeight(dna); });
}

std::string PlainReverseComplement(const std::string& dna) {
  std::string plain;
  for (std::size_t i = dna.size(); i > 0; --i) {
    plain += ComplementBase(dna[i - 1]);
  }
  return plain;
}

TEST(ReferenceOracle, ReverseComplementOfPlainBasesMatchesThePlainWalkInPlaceAndNot) {
  std::mt19937 engine(13);
  // Mostly A, C, G and T, so whole blocks of them occur, with a rare other byte.
  const std::string alphabet = std::string(200, 'A') + std::string(200, 'C') +
                               std::string(200, 'G') + std::string(200, 'T') + "NaU\xC3-";
  for (std::size_t length = 0; length <= 300; ++length) {
    const std::string dna = RandomText(engine, length, alphabet);
    const std::string plain = PlainReverseComplement(dna);
    ASSERT_EQ(ReverseComplement(dna), plain) << dna;
    // Works on a copy because dna is still needed for the failure message. Odd lengths also test
    // the middle byte, which has no partner to swap with.
    std::string inPlace = dna;
    ReverseComplementInPlace(inPlace);
    ASSERT_EQ(inPlace, plain) << dna;
  }
}

TEST(ReferenceOracle, TranslateDnaMatchesTranslateOfTheTranscript) {
  std::mt19937 engine(17);
  TGeneticCode code = testing::StandardGeneticCode();
  // Entries 5 and 6 held ACC and ACG, so these two codons now have no entry and read as X.
  code[5] = {"ANU", 'Z'};  // an entry that only codons holding N can equal
  code[6] = {"AUT", 'B'};  // holds T, so no transcript's codon equals it
  // T and U both, and N, lowercase t and codes that are no bases.
  const std::string_view alphabet = "ACGTACGTACGTATGTAATGATAGNUtX";
  for (std::size_t length = 0; length <= 200; ++length) {
    const std::string dna = RandomText(engine, length, alphabet);
    // Transcribing swaps letters one for one, so positions in dna and rna agree and start and end
    // can be compared directly.
    const std::string rna = Transcribe(dna);
    for (int frame = 1; frame <= 3; ++frame) {
      for (int flags = 0; flags < 4; ++flags) {
        const bool startCodon = (flags & 1) != 0;
        const bool stopCodon = (flags & 2) != 0;
        int fromDna = 0;
        int fromRna = 0;
        const TranslationResult direct =
            TranslateDna(dna, code, frame, startCodon, stopCodon,
                         [&fromDna](std::string_view, std::string_view) { ++fromDna; });
        const TranslationResult viaRna =
            Translate(rna, code, frame, startCodon, stopCodon,
                      [&fromRna](std::string_view, std::string_view) { ++fromRna; });
        ASSERT_EQ(direct.polypeptide, viaRna.polypeptide) << dna << " frame " << frame;
        ASSERT_EQ(direct.start, viaRna.start) << dna;
        ASSERT_EQ(direct.end, viaRna.end) << dna;
        ASSERT_EQ(direct.stopCodon, viaRna.stopCodon) << dna;
        ASSERT_EQ(fromDna, fromRna) << dna;
      }
    }
  }
}

TEST(ReferenceOracle, TranslationPastManyBatchesStopsAtTheFirstStopCodon) {
  const TGeneticCode code = testing::StandardGeneticCode();
  // GCC codons across several batches of codons, then a stop codon, then more.
  for (const std::size_t codons : {4095U, 4096U, 4097U, 20000U}) {
    std::string rna;
    for (std::size_t i = 0; i < codons; ++i) {
      rna += "GCC";
    }
    // After 4095 GCC codons UAG begins at 3 * 4095 + 1 = 12286, the end to be reported. The AAA
    // behind it would add a K if reading ran on.
    rna += "UAGAAA";
    const PlainTranslation plain = PlainTranslate(rna, code, 1, false, true);
    // No callback is needed here: startCodon is false, so a missing AUG is no cause for a warning.
    const TranslationResult fast = Translate(rna, code, 1, false, true, nullptr);
    ASSERT_EQ(fast.polypeptide, plain.polypeptide) << codons;
    ASSERT_EQ(fast.end, plain.end) << codons;
    ASSERT_EQ(fast.stopCodon, "UAG") << codons;
  }
}

TEST(ReferenceOracle, ReverseComplementWeightEqualsTheWeightOfTheReverseComplement) {
  // The reference adds the complements from the last base to the first, so the rounding of that
  // order must be matched too. AAAAG gives strands rich in A whose reverse complement is rich in
  // T, so mixing up the two strands changes the composition.
  ExpectWeightsEqual(
      43, {std::string_view("ACGT"), DNACodes, std::string_view("C"), std::string_view("AAAAG")},
      [](const std::string& dna) { return ReverseComplementWeight(dna); },
      [](const std::string& dna) { return PlainMolecularWeight(PlainReverseComplement(dna)); });
}

}  // namespace
}  // namespace helixia
