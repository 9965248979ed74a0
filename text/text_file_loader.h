// Loading a text file for a sequence box.
#pragma once

#include <QString>
#include <QtGlobal>

namespace helixia {

// The largest file loaded: 256 MiB.
inline constexpr qint64 kLargestLoadedFile = qint64{256} * 1024 * 1024;

// The file's text without a UTF-8 byte order mark, read as UTF-8 where it is valid and
// as Latin-1 otherwise. Only a regular file is read (never a folder, FIFO or device, so
// nothing can hang); one over kLargestLoadedFile is refused. Throws FileError.
QString LoadTextFile(const QString& path);

}  // namespace helixia
