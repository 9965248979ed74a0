// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/three_letter_code.h"

#include <array>
#include <cstdint>

#include "core/translation.h"

namespace helixia {
namespace {

// A name is three symbols: 0 for a character no name holds, 1 to 26 for the letters in
// either case, 27 for the underscore of the stop.
constexpr std::size_t kSymbols = 28;

constexpr std::array<std::uint8_t, 256> MakeSymbols() {
  std::array<std::uint8_t, 256> symbols{};
  for (std::uint8_t letter = 0; letter < 26; ++letter) {
    symbols['A' + letter] = symbols['a' + letter] = static_cast<std::uint8_t>(letter + 1);
  }
  symbols['_'] = kSymbols - 1;
  return symbols;
}

constexpr std::array<std::uint8_t, 256> kSymbolOf = MakeSymbols();

// The three symbols as digits of a base 28 number: "Met" is 13, 5, 20, so (13 * 28 + 5) * 28 + 20
// = 10352. The largest, 21951, is the table's last cell, so no input bytes index outside it. The
// cast keeps bytes above 127 from becoming negative indexes.
constexpr std::size_t NameIndex(char a, char b, char c) {
  const auto symbol = [](char x) { return std::size_t{kSymbolOf[static_cast<unsigned char>(x)]}; };
  return (symbol(a) * kSymbols + symbol(b)) * kSymbols + symbol(c);
}

using NameTable = std::array<char, kSymbols * kSymbols * kSymbols>;

constexpr NameTable MakeNames() {
  NameTable codes{};
  codes.fill('?');
  for (std::size_t letter = 0; letter < ThreeLetterNames.size(); ++letter) {
    const std::string_view name = ThreeLetterNames[letter];
    if (name != "???") {
      codes[NameIndex(name[0], name[1], name[2])] = static_cast<char>('A' + letter);
    }
  }
  codes[NameIndex('_', '_', '_')] = '_';
  return codes;
}

constexpr NameTable kCodeOfName = MakeNames();

}  // namespace

std::string FromThreeLetterCode(std::string_view threeLetter) {
  // Rounding down keeps name[2] inside the view: 7 characters give 2 codes.
  std::string oneLetter(threeLetter.size() / 3, '?');
  for (std::size_t i = 0; i < oneLetter.size(); ++i) {
    const char* name = threeLetter.data() + 3 * i;
    oneLetter[i] = kCodeOfName[NameIndex(name[0], name[1], name[2])];
  }
  return oneLetter;
}

}  // namespace helixia
