// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace helixia {
namespace {

// The local files a drop carries, or nothing when it carries anything else.
QStringList DroppedFiles(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) {
    return {};
  }
  const QList<QUrl> urls = data->urls();
  if (urls.isEmpty() ||
      !std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
    // One address that is not a local file empties the whole result, so two files dropped with a
    // web link are not taken in part.
    return {};
  }
  QStringList files;
  for (const QUrl& url : urls) {
    files << url.toLocalFile();
  }
  return files;
}

}  // namespace

FileDropWatcher::FileDropWatcher(QWidget& target) : QObject(&target) {
  target.setAcceptDrops(true);
  target.installEventFilter(this);
}

bool FileDropWatcher::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  // Drag-enter and drag-move events derive from QDropEvent, so one cast serves all three types.
  auto* drop = static_cast<QDropEvent*>(event);
  const QStringList files = DroppedFiles(drop->mimeData());
  if (files.isEmpty()) {
    return QObject::eventFilter(watched, event);
  }
  // Set before accepting, because a source that offered a move may delete its files once the move
  // is accepted.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    if (files.size() == 1) {
      emit fileDropped(files.front());
    } else {
      emit severalFilesDropped();
    }
  }
  // Drags over the target are accepted without a signal; true keeps the event from the target's
  // own handling.
  return true;
}

}  // namespace helixia
