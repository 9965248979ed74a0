// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transcription.h"

#include <array>

#include "core/byte_blocks.h"

namespace helixia {
namespace {

using ByteMap = std::array<char, 256>;

constexpr ByteMap MakeComplementMap() {
  ByteMap map{};
  for (auto& entry : map) {
    entry = '?';
  }
  for (std::size_t letter = 0; letter < ComplementTable.size(); ++letter) {
    map['A' + letter] = ComplementTable[letter];
  }
  return map;
}

constexpr ByteMap kComplement = MakeComplementMap();

bool AllPlainBases(ByteBlock block) {
  return AllSet(Mask(block == 'A') | Mask(block == 'C') | Mask(block == 'G') | Mask(block == 'T'));
}

// Sixteen codes complemented at once. For A, C, G and T it is bit work: A and T swap by
// flipping the bits 0x15, C and G by flipping 0x04, and bit 0x02 tells the pairs apart.
ByteBlock ComplementBlock(ByteBlock block) {
  if (AllPlainBases(block)) {
    const ByteBlock strongPair = (block >> 1) & 1;  // 1 for C and G, 0 for A and T
    return block ^ Splat(0x15) ^ strongPair ^ (strongPair << 4);
  }
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    block[i] = static_cast<std::uint8_t>(kComplement[block[i]]);
  }
  return block;
}

void ReplaceAll(std::string& text, char from, char to) {
  for (char& c : text) {
    c = c == from ? to : c;
  }
}

}  // namespace

char ComplementBase(char base) { return kComplement[static_cast<unsigned char>(base)]; }

void ReverseComplementInPlace(std::string& dna) {
  char* front = dna.data();
  char* back = front + dna.size();
  // A block from each end, complemented, mirrored and swapped.
  while (back - front >= static_cast<std::ptrdiff_t>(2 * kBlockBytes)) {
    back -= kBlockBytes;
    const ByteBlock head = LoadBlock(front);
    StoreBlock(front, Reversed(ComplementBlock(LoadBlock(back))));
    StoreBlock(back, Reversed(ComplementBlock(head)));
    front += kBlockBytes;
  }
  while (back - front > 1) {
    --back;
    const char head = *front;
    *front = ComplementBase(*back);
    *back = ComplementBase(head);
    ++front;
  }
  if (front != back) {
    *front = ComplementBase(*front);  // the middle code of an odd length
  }
}

std::string ReverseComplement(std::string_view dna) {
  std::string result(dna);
  ReverseComplementInPlace(result);
  return result;
}

void TranscribeInPlace(std::string& dna) { ReplaceAll(dna, 'T', 'U'); }

void ReverseTranscribeInPlace(std::string& rna) { ReplaceAll(rna, 'U', 'T'); }

std::string Transcribe(std::string_view dna) {
  std::string rna(dna);
  TranscribeInPlace(rna);
  return rna;
}

std::string ReverseTranscribe(std::string_view rna) {
  std::string dna(rna);
  ReverseTranscribeInPlace(dna);
  return dna;
}

}  // namespace helixia
