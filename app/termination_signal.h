// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program on SIGTERM, SIGINT or SIGHUP (a logout, `kill`, Ctrl+C in its
// terminal, the terminal closed) as its Exit does.
#pragma once

#include <csignal>

#include <QObject>
#include <array>
#include <optional>

class QSocketNotifier;
class QWidget;

namespace helixia {

// The signals that end the program as its Exit does.
inline constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

// While it lives, SIGTERM, SIGINT and SIGHUP close the given window from the event loop,
// so the program ends normally with exit code 0 instead of being killed mid-way. A signal
// that was ignored when it was made (SIGHUP under nohup) stays ignored. One at a time.
class TerminationSignal : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignal(QWidget& window);
  ~TerminationSignal() override;
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
  // What each of the signals did before, restored at the end; unset for those left alone.
  std::array<std::optional<struct sigaction>, kEndingSignals.size()> previous_;
};

}  // namespace helixia
