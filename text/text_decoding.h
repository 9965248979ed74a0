// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the bytes of a loaded file into the UTF-8 text that boxes and the reader use.
#pragma once

#include <string>
#include <string_view>

namespace helixia {

// The file's text in UTF-8. A UTF-8 byte order mark is dropped; a UTF-16 one (either byte
// order) makes the rest decode as UTF-16. Otherwise valid UTF-8 stays as it is and each
// byte that is not part of a valid UTF-8 character is read as Latin-1, so a stray byte
// in a UTF-8 file changes only itself.
[[nodiscard]] std::string DecodeFileText(std::string bytes);

}  // namespace helixia
