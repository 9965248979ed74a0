// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a sequence to a FASTA or text file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/prompter.h"

namespace helixia {

// The file name's extension: from the last "." of its own name (after the last "/"; a
// backslash is part of a name), dot included; empty when there is none or the name
// starts with it (".fasta" alone has none).
[[nodiscard]] std::string FileExtension(std::string_view path);

// When anything stands at that name (a link that leads nowhere too), asks under the
// caption "File already exists. Do you want to override it?"; true when there is nothing
// there or the answer is Yes.
bool ConfirmOverwrite(const std::string& fileName, std::string_view caption, Prompter& prompter);

// Asks "File already exists. Do you want to override it?" when the name exists, then,
// for a ".fasta" name (exactly; ".FASTA" and ".fas" are text) without a header, "No
// FASTA header found. Save anyway?" (Yes writes ">"); both captioned "Save sequence".
// Writes the header line (".fasta" only) and the sequence, codesPerLine codes to a line
// (0: one line), every line ended by CR LF. The file is replaced atomically: on any
// failure a FileError carries the reason and the old file is left as it was.
void SaveSequence(const std::string& fileName, std::string_view header, std::string_view sequence,
                  std::int32_t codesPerLine, Prompter& prompter);

}  // namespace helixia
