// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf16_offsets.h"

#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>
#include <vector>

namespace helixia {
namespace {

// Characters of one to four bytes; the last needs two UTF-16 code units.
const std::vector<std::string> kCharacters = {"A", "\xC3\xA9", "\xE2\x80\x93", "\xF0\x9F\xA7\xAC"};

TEST(Utf16Offsets, AgreesWithQStringAtEveryCharacterAcrossBlocks) {
  std::mt19937 engine(31);
  for (const int rarity : {1, 50, 100000}) {
    // Mostly plain codes, with a character of several bytes one time in rarity.
    std::uniform_int_distribution<int> pick(0, rarity + 2);
    std::string text;
    std::vector<std::size_t> starts;
    while (text.size() < 3 * 4096 + 17) {
      starts.push_back(text.size());
      const int chosen = pick(engine);
      text += kCharacters[chosen < rarity ? 0 : static_cast<std::size_t>(chosen - rarity) + 1];
    }
    Utf16Offsets offsets;
    offsets.Count(text);
    ASSERT_EQ(offsets.Total(),
              QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
    for (const std::size_t start : starts) {
      const auto offset = QString::fromUtf8(text.data(), static_cast<qsizetype>(start)).size();
      ASSERT_EQ(offsets.OffsetOf(text, static_cast<std::int64_t>(start)), offset) << start;
      ASSERT_EQ(offsets.PositionOf(text, offset), static_cast<std::int64_t>(start)) << offset;
    }
  }
}

TEST(Utf16Offsets, ClampsAndKeepsSurrogatePairsWhole) {
  const std::string text =
      "A\xF0\x9F\xA7\xAC"
      "C";  // offsets: A 0, the pair 1 and 2, C 3
  Utf16Offsets offsets;
  offsets.Count(text);
  EXPECT_EQ(offsets.Total(), 4);
  EXPECT_EQ(offsets.PositionOf(text, 2), 1) << "the second half stands for its character";
  EXPECT_EQ(offsets.PositionOf(text, 3), 5);
  EXPECT_EQ(offsets.PositionOf(text, -4), 0);
  EXPECT_EQ(offsets.PositionOf(text, 99), 6);
  EXPECT_EQ(offsets.OffsetOf(text, 99), 4);
  Utf16Offsets none;
  none.Count("");
  EXPECT_EQ(none.Total(), 0);
  EXPECT_EQ(none.PositionOf("", 3), 0);
  EXPECT_EQ(none.OffsetOf("", 3), 0);
}

}  // namespace
}  // namespace helixia
