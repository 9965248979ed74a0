// Writing a file so that a failure never damages the file that was there before.
#pragma once

#include <QSaveFile>
#include <stdexcept>
#include <string>
#include <string_view>

namespace helixia {

// A file that could not be created, written or completed; what() carries the system's
// reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes into a temporary file beside the target and renames it over the target on
// Commit. Until then, and after any error, the old file stays byte for byte as it was;
// a writer destroyed without Commit leaves no temporary file behind.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path);  // throws FileError
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);  // throws FileError
  void Commit();                       // throws FileError

 private:
  [[noreturn]] void Fail(std::string_view action);

  std::string path_;
  QSaveFile file_;
};

}  // namespace helixia
