// SPDX-License-Identifier: GPL-3.0-or-later
// Pages handed to the desktop's opener program, which finds the application to show them.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace helixia {

class DesktopOpener {
 public:
  // program: the opener, "xdg-open" on a desktop; looked up in PATH unless it is a path.
  explicit DesktopOpener(QString program) : program_(std::move(program)) {}

  // Starts the opener with the address as its only argument, never through a shell, and
  // returns at once. onEnd runs later from the event loop, when the opener has ended:
  // opened is false when it could not be started or ended with a status other than 0
  // (xdg-open gives 3 when no application shows the page). An opener still running
  // when this object goes is stopped and reports nothing.
  void Open(const QUrl& url, const std::function<void(bool opened)>& onEnd);

 private:
  QString program_;
  QObject running_;  // the parent of the openers still running
};

}  // namespace helixia
