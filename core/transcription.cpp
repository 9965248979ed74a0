// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/transcription.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

std::string ReplaceAll(std::string_view input, char from, char to) {
  std::string result(input);
  for (char& c : result) {
    c = c == from ? to : c;
  }
  return result;
}

}  // namespace

char ComplementBase(char base) { return kComplement[static_cast<unsigned char>(base)]; }

std::string ReverseComplement(std::string_view dna) {
  std::string result(dna.size(), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(dna.data());
  char* out = result.data() + result.size();
  std::size_t i = 0;
  // Eight codes at a time: complemented into one word in mirrored order, stored at once.
  for (; i + 8 <= dna.size(); i += 8) {
    std::uint64_t word = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      // Code k goes to byte 7 - k of the stored word, whatever the byte order.
      const std::size_t place = std::endian::native == std::endian::little ? 7 - k : k;
      word |= std::uint64_t{static_cast<unsigned char>(kComplement[in[i + k]])} << (8 * place);
    }
    out -= 8;
    std::memcpy(out, &word, 8);
  }
  for (; i < dna.size(); ++i) {
    *--out = kComplement[in[i]];
  }
  return result;
}

std::string Transcribe(std::string_view dna) { return ReplaceAll(dna, 'T', 'U'); }

std::string ReverseTranscribe(std::string_view rna) { return ReplaceAll(rna, 'U', 'T'); }

}  // namespace helixia
