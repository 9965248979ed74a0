// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the analysis panel. Two-decimal texts use the decimal separator of
// Qt's default locale (the user's regional settings) and never a thousands separator.
#pragma once

#include <QString>
#include <cstdint>

namespace helixia {

// The value rounded to two decimals in fixed notation, without grouping: "1252.81" or,
// in a German locale, "1252,81".
[[nodiscard]] QString TwoDecimalText(double value);

// A count for a grid cell, six characters up to 99999: one space, then the number
// right-aligned in five ("     0", "     7", " 12345"); larger counts are wider.
[[nodiscard]] QString FormatCount(std::int64_t value);

// A percentage for a grid cell: two spaces before values under 10, one before values
// under 100 ("  0.00", " 25.00", "100.00"). The padding follows the unrounded value, so
// 9.996 gives "  10.00".
[[nodiscard]] QString FormatPercent(double value);

// A weight for a grid cell: the two-decimal text right-aligned in sixteen characters and
// one space in front, for weights from 1 up to 1e13. The padding follows the unrounded
// value.
[[nodiscard]] QString FormatWeight(double value);

}  // namespace helixia
