// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program on SIGTERM (a logout, a package upgrade, `kill`) as its Exit does.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace helixia {

// While it lives, SIGTERM closes the given window from the event loop, so the program
// ends normally with exit code 0 instead of being killed mid-way. One at a time.
class TerminationSignal : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignal(QWidget& window);
  ~TerminationSignal() override;
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace helixia
