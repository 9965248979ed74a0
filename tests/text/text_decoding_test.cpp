// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_decoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace helixia {
namespace {

// Checks that file bytes in UTF-8, UTF-16 or Latin-1 come out as UTF-8, by pairing raw bytes with
// the text expected from DecodeFileText.
struct DecodingCase {
  const char* name;
  std::string bytes;
  std::string text;
};

void PrintTo(const DecodingCase& c, std::ostream* os) { *os << c.name; }

class DecodeFileTextTest : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(DecodeFileTextTest, GivesUtf8) {
  EXPECT_EQ(DecodeFileText(GetParam().bytes), GetParam().text);
}

// A byte that is not part of a valid UTF-8 character is taken as Latin-1 by itself: 0xFF becomes
// C3 BF while the characters around it stay, and the cut E2 80 turns into two characters. Strings
// with NUL bytes pass their length, since a plain literal would end at the first NUL; the
// little-endian one is a 2-byte mark and four 2-byte units.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeFileTextTest,
    ::testing::Values(
        DecodingCase{"ascii unchanged", ">s1\r\nACGT\n", ">s1\r\nACGT\n"},
        DecodingCase{"utf-8 mark dropped", "\xEF\xBB\xBF>caf\xC3\xA9", ">caf\xC3\xA9"},
        DecodingCase{"latin-1 file", ">Jos\xE9\nAC", ">Jos\xC3\xA9\nAC"},
        DecodingCase{"one stray byte in utf-8 changes only itself",
                     ">caf\xC3\xA9 \xE2\x80\x93 \xFF\nACGT",
                     ">caf\xC3\xA9 \xE2\x80\x93 \xC3\xBF\nACGT"},
        DecodingCase{"cut character at the end", ">a\xE2\x80", ">a\xC3\xA2\xC2\x80"},
        DecodingCase{"overlong form and surrogate are no characters", "\xC0\xAF\xED\xA0\x80",
                     "\xC3\x80\xC2\xAF\xC3\xAD\xC2\xA0\xC2\x80"},
        DecodingCase{"four-byte character kept", "\xF0\x9F\xA7\xAC", "\xF0\x9F\xA7\xAC"},
        DecodingCase{"nul kept", std::string("A\0C", 3), std::string("A\0C", 3)},
        DecodingCase{"utf-16 little endian", std::string("\xFF\xFE>\0\xE9\0\n\0A\0", 10),
                     ">\xC3\xA9\nA"},
        DecodingCase{"utf-16 big endian", std::string("\xFE\xFF\0>\0A", 6), ">A"},
        DecodingCase{"empty", "", ""}));

}  // namespace
}  // namespace helixia
