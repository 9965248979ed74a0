// SPDX-License-Identifier: GPL-3.0-or-later
// The error of a file that could not be read, created or written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace helixia {

enum class FileAction { Read, Load, Open, Create, Write, Save };

// what() reads, in the user's language: Cannot <action> the file "<path>": <reason>
class FileError : public std::runtime_error {
 public:
  FileError(FileAction action, std::string_view path, std::string_view reason);
};

// The reasons of the program's own, in the user's language; the system's come from it.
[[nodiscard]] std::string NotRegularFileReason();
[[nodiscard]] std::string MissingFileReason();

}  // namespace helixia
