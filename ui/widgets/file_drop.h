// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped from a file manager onto a box.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace helixia {

// Watches the widget that receives a box's drops (its viewport). A drop of local files
// is taken from the box: one file raises fileDropped, several raise severalFilesDropped.
// Any other drop (text, a web address) is left to the box.
class FileDropWatcher : public QObject {
  Q_OBJECT

 public:
  explicit FileDropWatcher(QWidget& target);

 signals:
  void fileDropped(const QString& path);
  void severalFilesDropped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace helixia
