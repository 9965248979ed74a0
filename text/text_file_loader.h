// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a text file for a sequence box.
#pragma once

#include <cstdint>
#include <string>

namespace helixia {

// The largest file loaded: 512 MiB. Loading one holds about three times its size in
// memory (the read text, the sequence and the box), which a classroom laptop has.
inline constexpr std::int64_t kLargestLoadedFile = std::int64_t{512} * 1024 * 1024;

// The file's text in UTF-8, decoded by DecodeFileText. Only a regular file is read: the
// file is opened without blocking and the open file itself is checked, so a folder, FIFO
// or device (even one swapped in for the file meanwhile) is refused and nothing can hang.
// One over kLargestLoadedFile is refused. Throws FileError.
std::string LoadTextFile(const std::string& path);

}  // namespace helixia
