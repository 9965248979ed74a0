// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_file_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

#include "text/file_error.h"
#include "text/text_decoding.h"

namespace helixia {
namespace {

// Reads a whole regular file into one string and hands it to DecodeFileText. The size is checked
// twice, from the file's status before reading and against the bytes that really arrive, since the
// file may change in between. Failures found here leave through Fail as a FileError, and
// Descriptor closes the file while the exception unwinds.
constexpr std::int64_t kMebibyte = std::int64_t{1024} * 1024;

// The limit in whole mebibytes, as it is set.
std::string TooLargeReason() {
  return QCoreApplication::translate("helixia::FileError", "it is larger than %1 MiB")
      .arg(kLargestLoadedFile / kMebibyte)
      .toStdString();
}
constexpr std::size_t kReadBlock = std::size_t{1} << 22;

// Closes the descriptor when the load ends, however it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  // A copy would close the same descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int Get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void Fail(FileAction action, const std::string& path, std::string_view reason) {
  throw FileError(action, path, reason);
}

}  // namespace

std::string LoadTextFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    Fail(FileAction::Read, path, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    Fail(FileAction::Read, path, std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) {
    Fail(FileAction::Load, path, NotRegularFileReason());
  }
  if (info.st_size > kLargestLoadedFile) {
    Fail(FileAction::Load, path, TooLargeReason());
  }
  // The file may still grow while it is read: one byte more than the limit tells.
  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t length = 0;
  for (;;) {
    // A file of 100 bytes gets a buffer of 101, so the read after its last byte still has room and
    // reports the end without growing. The buffer is full only when the file has grown.
    if (length == bytes.size()) {
      if (bytes.size() > static_cast<std::size_t>(kLargestLoadedFile)) {
        Fail(FileAction::Load, path, TooLargeReason());
      }
      bytes.resize(std::min(bytes.size() * 2, static_cast<std::size_t>(kLargestLoadedFile) + 1));
    }
    // Never 0, because a full buffer was enlarged just above; a read of 0 bytes would look like
    // the end of the file.
    const std::size_t wanted = std::min(bytes.size() - length, kReadBlock);
    const ssize_t got = ::read(file.Get(), bytes.data() + length, wanted);
    // A signal interrupted the read before it delivered anything, so it is simply repeated.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      Fail(FileAction::Read, path, std::strerror(errno));
    }
    if (got == 0) {
      break;
    }
    length += static_cast<std::size_t>(got);
  }
  // Cuts off the unfilled zero bytes, which would otherwise become part of the text.
  bytes.resize(length);
  return DecodeFileText(std::move(bytes));
}

}  // namespace helixia
