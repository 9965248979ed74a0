// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a polypeptide shown in three-letter codes back as one-letter codes.
#pragma once

#include <string>
#include <string_view>

namespace helixia {

// The polypeptide, each group of three characters read as a three-letter name in any
// case ("Lys" and "LYS" give K, "Xxx" gives X, "___" the stop _). A group that is no
// name, "???" included, gives ?, which is no code; an incomplete last group is dropped.
// "MetAla___Xxx" gives "MA_X".
[[nodiscard]] std::string FromThreeLetterCode(std::string_view threeLetter);

}  // namespace helixia
