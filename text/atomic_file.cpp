// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/atomic_file.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace helixia {
namespace {

// Refuses a target that exists and is not a regular file once links are followed.
void CheckReplaceable(const std::string& path) {
  const QByteArray name = QFile::encodeName(QString::fromStdString(path));
  struct stat info {};
  if (::stat(name.constData(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) {
      throw FileError(FileAction::Save, path, NotRegularFileReason());
    }
    return;
  }
  if (errno != ENOENT) {
    throw FileError(FileAction::Save, path, std::strerror(errno));
  }
}

}  // namespace

bool NameExists(const std::string& path) {
  const QByteArray name = QFile::encodeName(QString::fromStdString(path));
  struct stat info {};
  return ::lstat(name.constData(), &info) == 0;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : path_(path), file_(QString::fromStdString(path)) {
  CheckReplaceable(path);
  // Unbuffered, so every write reaches the system and reports its own failure: a
  // buffered tail would otherwise fail silently inside commit() and leave an empty file.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Fail(FileAction::Create);
  }
}

void AtomicFileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const qint64 written = file_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (written <= 0) {
      Fail(FileAction::Write);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AtomicFileWriter::Commit() {
  if (!file_.flush() || file_.error() != QFileDevice::NoError || !file_.commit()) {
    Fail(FileAction::Write);
  }
}

void AtomicFileWriter::Fail(FileAction action) {
  const std::string reason = file_.errorString().toStdString();
  file_.cancelWriting();  // QSaveFile then discards the temporary file when destroyed
  throw FileError(action, path_, reason);
}

}  // namespace helixia
