// SPDX-License-Identifier: GPL-3.0-or-later
// The error of a file that could not be read, created or written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace helixia {

// what() reads: Cannot <action> the file "<path>": <reason>
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, std::string_view path, std::string_view reason)
      : std::runtime_error("Cannot " + std::string(action) + " the file \"" + std::string(path) +
                           "\": " + std::string(reason)) {}
};

}  // namespace helixia
