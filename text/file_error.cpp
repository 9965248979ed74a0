// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_error.h"

#include <QCoreApplication>

namespace helixia {
namespace {

// One whole sentence per action, so that a translation can order its words freely.
QString Pattern(FileAction action) {
  // Save uses the return after the switch, which also gives a value outside the enumeration a
  // sentence.
  switch (action) {
    case FileAction::Read:
      return QCoreApplication::translate("helixia::FileError", "Cannot read the file \"%1\": %2");
    case FileAction::Load:
      return QCoreApplication::translate("helixia::FileError", "Cannot load the file \"%1\": %2");
    case FileAction::Open:
      return QCoreApplication::translate("helixia::FileError", "Cannot open the file \"%1\": %2");
    case FileAction::Create:
      return QCoreApplication::translate("helixia::FileError", "Cannot create the file \"%1\": %2");
    case FileAction::Write:
      return QCoreApplication::translate("helixia::FileError", "Cannot write the file \"%1\": %2");
    case FileAction::Save:
      break;
  }
  return QCoreApplication::translate("helixia::FileError", "Cannot save the file \"%1\": %2");
}

// The size is passed along because a string_view need not end in a null byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Both places are filled in one arg call, so a path such as "a%2.txt" stays as it is; a second arg
// call would put the reason inside it.
FileError::FileError(FileAction action, std::string_view path, std::string_view reason)
    : std::runtime_error(Pattern(action).arg(FromUtf8(path), FromUtf8(reason)).toStdString()) {}

// Lower case and without a full stop, because it follows the colon in the FileError sentence.
std::string NotRegularFileReason() {
  return QCoreApplication::translate("helixia::FileError", "it is not a regular file")
      .toStdString();
}

std::string MissingFileReason() {
  return QCoreApplication::translate("helixia::FileError", "it does not exist").toStdString();
}

}  // namespace helixia
