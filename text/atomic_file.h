// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that a failure never damages the file that was there before.
#pragma once

#include <QSaveFile>
#include <string>
#include <string_view>

#include "text/file_error.h"

namespace helixia {

// True when anything stands at the path: a file, a folder, a device, or a link even when
// it leads nowhere or round in a loop.
[[nodiscard]] bool NameExists(const std::string& path);

// Writes into a temporary file beside the target and renames it over the target on
// Commit. Until then, and after any error, the old file stays byte for byte as it was;
// a writer destroyed without Commit leaves no temporary file behind. An existing target
// must be a regular file (or a link to one): a folder, FIFO, device or a link loop is
// refused, never replaced.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path);  // throws FileError
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);  // throws FileError
  void Commit();                       // throws FileError

 private:
  [[noreturn]] void Fail(FileAction action);

  std::string path_;
  QSaveFile file_;
};

}  // namespace helixia
