#include "core/transcription.h"

#include <array>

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
  const std::size_t last = dna.size();
  for (std::size_t i = 0; i < last; ++i) {
    result[last - 1 - i] = kComplement[static_cast<unsigned char>(dna[i])];
  }
  return result;
}

std::string Transcribe(std::string_view dna) { return ReplaceAll(dna, 'T', 'U'); }

std::string ReverseTranscribe(std::string_view rna) { return ReplaceAll(rna, 'U', 'T'); }

}  // namespace helixia
