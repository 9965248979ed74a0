// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/motif_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

#include "core/three_letter_code.h"
#include "core/utf8.h"

namespace helixia {
namespace {

// What each byte stands for, as a set of bits; 0 for a byte that is no code.
using CodeSets = std::array<std::uint32_t, 256>;

struct CodeMeaning {
  char code;
  std::uint32_t set;
};

// Capitals as given, lowercase letters the same.
constexpr CodeSets MakeCodeSets(std::span<const CodeMeaning> meanings) {
  CodeSets sets{};
  for (const CodeMeaning& meaning : meanings) {
    const auto code = static_cast<unsigned char>(meaning.code);
    sets[code] = meaning.set;
    if (code >= 'A' && code <= 'Z') {
      sets[code - 'A' + 'a'] = meaning.set;
    }
  }
  return sets;
}

constexpr std::uint32_t kA = 1;
constexpr std::uint32_t kC = 2;
constexpr std::uint32_t kG = 4;
constexpr std::uint32_t kT = 8;  // T and U alike

constexpr std::array<CodeMeaning, 16> kBaseMeanings = {{
    {'A', kA},
    {'C', kC},
    {'G', kG},
    {'T', kT},
    {'U', kT},
    {'M', kA | kC},            // amino
    {'R', kA | kG},            // purine
    {'W', kA | kT},            // weak
    {'S', kC | kG},            // strong
    {'Y', kC | kT},            // pyrimidine
    {'K', kG | kT},            // keto
    {'V', kA | kC | kG},       // not T
    {'H', kA | kC | kT},       // not G
    {'D', kA | kG | kT},       // not C
    {'B', kC | kG | kT},       // not A
    {'N', kA | kC | kG | kT},  // any
}};

constexpr CodeSets kBaseSets = MakeCodeSets(kBaseMeanings);

// A with T, C with G.
constexpr std::uint32_t ComplementSet(std::uint32_t bases) {
  return (bases & kA) << 3 | (bases & kC) << 1 | (bases & kG) >> 1 | (bases & kT) >> 3;
}

// One bit per standard amino acid, in this order, and one for the stop.
constexpr std::string_view kAminoAcids = "ACDEFGHIKLMNPQRSTVWY";
constexpr std::uint32_t kAnyAminoAcid = (std::uint32_t{1} << kAminoAcids.size()) - 1;
constexpr std::uint32_t kStop = std::uint32_t{1} << kAminoAcids.size();

constexpr std::uint32_t AminoAcid(char code) { return std::uint32_t{1} << kAminoAcids.find(code); }

constexpr std::array<CodeMeaning, 24> MakeAminoAcidMeanings() {
  std::array<CodeMeaning, 24> meanings{};
  for (std::size_t i = 0; i < kAminoAcids.size(); ++i) {
    meanings[i] = {kAminoAcids[i], AminoAcid(kAminoAcids[i])};
  }
  meanings[20] = {'B', AminoAcid('D') | AminoAcid('N')};  // Asx
  meanings[21] = {'Z', AminoAcid('E') | AminoAcid('Q')};  // Glx
  meanings[22] = {'X', kAnyAminoAcid};
  meanings[23] = {'_', kStop};
  return meanings;
}

constexpr std::array<CodeMeaning, 24> kAminoAcidMeanings = MakeAminoAcidMeanings();
constexpr CodeSets kAminoAcidSets = MakeCodeSets(kAminoAcidMeanings);

constexpr std::size_t kWordBits = 64;
using Bits = MotifMatches::Bits;

// A shift-or table: for each byte, that many words in which bit j is clear when the byte
// matches the code the scan meets j-th. The scan runs from the sequence's end to its
// start, so it meets the motif's codes last one first.
std::vector<std::uint64_t> MakeTable(std::span<const std::uint32_t> scanOrder, const CodeSets& sets,
                                     std::size_t words) {
  std::vector<std::uint64_t> table(sets.size() * words, 0);
  for (std::size_t byte = 0; byte < sets.size(); ++byte) {
    const std::uint32_t set = sets[byte];
    for (std::size_t j = 0; j < scanOrder.size(); ++j) {
      const bool matches = set != 0 && (set & ~scanOrder[j]) == 0;
      if (!matches) {
        table[byte * words + j / kWordBits] |= std::uint64_t{1} << (j % kWordBits);
      }
    }
  }
  return table;
}

using BitSpan = std::span<std::uint64_t>;

// ORs the 64 bits of value into bits from bit position on. Bits past the span are left
// out: they stand for starts too near the piece's end for its bytes to hold a match.
void OrBitsAt(BitSpan bits, std::size_t position, std::uint64_t value) {
  const std::size_t word = position / kWordBits;
  const std::size_t shift = position % kWordBits;
  if (word < bits.size()) {
    bits[word] |= value << shift;
  }
  if (shift != 0 && word + 1 < bits.size()) {
    bits[word + 1] |= value >> (kWordBits - shift);
  }
}

// Motifs of up to 64 codes, one state word per strand. After reading position i, bit
// length-1+t of a state is clear when a match starts at i+t, so a state holds the starts
// of 65-length places at once and is stored only every that many bytes.
template <bool kBothStrands>
void ScanShort(std::string_view sequence, std::size_t length,
               const std::vector<std::uint64_t>& forward, const std::vector<std::uint64_t>& reverse,
               BitSpan forwardBits, BitSpan reverseBits) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
  const std::size_t held = kWordBits + 1 - length;
  const std::uint64_t heldBits =
      held == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << held) - 1;
  std::uint64_t forwardState = ~std::uint64_t{0};
  std::uint64_t reverseState = ~std::uint64_t{0};
  std::size_t i = sequence.size();
  while (i > 0) {
    const std::size_t stop = i > held ? i - held : 0;
    while (i > stop) {
      const unsigned char byte = bytes[--i];
      forwardState = (forwardState << 1) | forward[byte];
      if constexpr (kBothStrands) {
        reverseState = (reverseState << 1) | reverse[byte];
      }
    }
    OrBitsAt(forwardBits, i, ~(forwardState >> (length - 1)) & heldBits);
    if constexpr (kBothStrands) {
      OrBitsAt(reverseBits, i, ~(reverseState >> (length - 1)) & heldBits);
    }
  }
}

// Starts are scanned in pieces of this many, a multiple of 64 so that each piece owns
// whole words of the bits; the pieces of a long sequence are shared out among threads.
constexpr std::size_t kPieceStarts = std::size_t{1} << 20;

// Calls scanPiece(begin, end) for consecutive pieces [begin, end) of [0, starts).
template <typename ScanPiece>
void ScanInPieces(std::size_t starts, const ScanPiece& scanPiece) {
  const std::size_t pieces = (starts + kPieceStarts - 1) / kPieceStarts;
  const std::size_t threads =
      std::min<std::size_t>(pieces, std::max(1U, std::thread::hardware_concurrency()));
  std::atomic<std::size_t> nextPiece = 0;
  const auto work = [&] {
    for (std::size_t piece = nextPiece++; piece < pieces; piece = nextPiece++) {
      scanPiece(piece * kPieceStarts, std::min(starts, (piece + 1) * kPieceStarts));
    }
  };
  std::vector<std::jthread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t t = 1; t < threads; ++t) {
    helpers.emplace_back(work);
  }
  work();
}

// Longer motifs, one strand at a time: the state spans several words of the table and
// each byte's start is read from bit length-1.
void ScanLong(std::string_view sequence, std::size_t length,
              const std::vector<std::uint64_t>& table, BitSpan bits) {
  const std::size_t words = (length + kWordBits - 1) / kWordBits;
  const std::size_t lastWord = (length - 1) / kWordBits;
  const std::uint64_t lastBit = std::uint64_t{1} << ((length - 1) % kWordBits);
  std::vector<std::uint64_t> state(words, ~std::uint64_t{0});
  const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
  for (std::size_t i = sequence.size(); i-- > 0;) {
    const std::uint64_t* row = &table[bytes[i] * words];
    for (std::size_t w = words - 1; w > 0; --w) {
      state[w] = (state[w] << 1) | (state[w - 1] >> (kWordBits - 1)) | row[w];
    }
    state[0] = (state[0] << 1) | row[0];
    if ((state[lastWord] & lastBit) == 0) {
      bits[i / kWordBits] |= std::uint64_t{1} << (i % kWordBits);
    }
  }
}

MotifMatches Search(std::string_view sequence, const std::vector<std::uint32_t>& motif,
                    const CodeSets& sets, bool bothStrands, std::size_t width) {
  const std::size_t length = motif.size();
  if (length == 0 || length > sequence.size()) {
    return {};
  }
  // The motif read last code first, and its reverse complement likewise, which is the
  // complement of each code in the motif's own order.
  const std::vector<std::uint32_t> forwardOrder(motif.rbegin(), motif.rend());
  std::vector<std::uint32_t> reverseOrder;
  if (bothStrands) {
    reverseOrder.resize(length);
    std::transform(motif.begin(), motif.end(), reverseOrder.begin(), ComplementSet);
  }
  // A palindromic motif finds the same places on both strands: they are scanned once.
  const bool palindrome = reverseOrder == forwardOrder;
  const bool scanReverse = bothStrands && !palindrome;
  const std::size_t starts = sequence.size() - length + 1;
  const std::size_t words = (starts + kWordBits - 1) / kWordBits;
  Bits forwardBits(words, 0);
  Bits reverseBits(scanReverse ? words : 0, 0);
  const std::size_t tableWords = (length + kWordBits - 1) / kWordBits;
  const std::vector<std::uint64_t> forward = MakeTable(forwardOrder, sets, tableWords);
  const std::vector<std::uint64_t> reverse =
      scanReverse ? MakeTable(reverseOrder, sets, tableWords) : std::vector<std::uint64_t>{};
  ScanInPieces(starts, [&](std::size_t begin, std::size_t end) {
    const std::string_view bytes = sequence.substr(begin, end - begin + length - 1);
    const std::size_t firstWord = begin / kWordBits;
    const std::size_t pieceWords = (end - begin + kWordBits - 1) / kWordBits;
    const BitSpan forwardPiece = BitSpan(forwardBits).subspan(firstWord, pieceWords);
    const BitSpan reversePiece =
        scanReverse ? BitSpan(reverseBits).subspan(firstWord, pieceWords) : BitSpan();
    if (length > kWordBits) {
      ScanLong(bytes, length, forward, forwardPiece);
      if (scanReverse) {
        ScanLong(bytes, length, reverse, reversePiece);
      }
    } else if (scanReverse) {
      ScanShort<true>(bytes, length, forward, reverse, forwardPiece, reversePiece);
    } else {
      ScanShort<false>(bytes, length, forward, forward, forwardPiece, {});
    }
  });
  if (palindrome) {
    reverseBits = forwardBits;
  }
  return {std::move(forwardBits), std::move(reverseBits), length, width};
}

MotifSearchResult FindCodes(std::string_view sequence, std::string_view motif, const CodeSets& sets,
                            bool bothStrands, std::size_t width) {
  std::vector<std::uint32_t> codes(motif.size());
  for (std::size_t i = 0; i < motif.size(); ++i) {
    codes[i] = sets[static_cast<unsigned char>(motif[i])];
    if (codes[i] == 0) {
      return {std::string(Utf8CharacterAt(motif, i)), {}};
    }
  }
  return {{}, Search(sequence, codes, sets, bothStrands, width)};
}

}  // namespace

MotifSearchResult FindMotif(SequenceKind kind, std::string_view sequence, std::string_view motif,
                            MotifOptions options) {
  switch (kind) {
    case SequenceKind::DNA:
    case SequenceKind::RNA:
      return FindCodes(sequence, motif, kBaseSets, options.bothStrands, 1);
    case SequenceKind::PROT:
      break;
  }
  if (!options.threeLetter) {
    return FindCodes(sequence, motif, kAminoAcidSets, false, 1);
  }
  const std::string names = FromThreeLetterCode(motif);
  const bool wholeNames = motif.size() % 3 == 0 && names.find('?') == std::string::npos;
  return FindCodes(FromThreeLetterCode(sequence), wholeNames ? std::string_view(names) : motif,
                   kAminoAcidSets, false, 3);
}

}  // namespace helixia
