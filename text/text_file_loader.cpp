#include "text/text_file_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "text/file_error.h"

namespace helixia {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

[[noreturn]] void Refuse(const QString& path, const char* reason) {
  throw FileError("load", path.toStdString(), reason);
}

[[noreturn]] void ReadFailed(const QFile& file) {
  throw FileError("read", file.fileName().toStdString(), file.errorString().toStdString());
}

}  // namespace

QString LoadTextFile(const QString& path) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    Refuse(path, "it is not a regular file");
  }
  if (info.size() > kLargestLoadedFile) {
    Refuse(path, "it is larger than 256 MiB");
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ReadFailed(file);
  }
  QByteArray bytes = file.read(kLargestLoadedFile + 1);
  if (file.error() != QFileDevice::NoError) {
    ReadFailed(file);
  }
  if (bytes.size() > kLargestLoadedFile) {
    Refuse(path, "it is larger than 256 MiB");
  }
  if (bytes.startsWith(kByteOrderMark)) {
    bytes.remove(0, 3);
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace helixia
