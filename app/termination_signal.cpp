// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/termination_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>

namespace helixia {
namespace {

// The handler may only write to a descriptor; the event loop reads the other end.
int signalEnds[2] = {-1, -1};

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalEnds[0], &byte, 1);
}

}  // namespace

TerminationSignal::TerminationSignal(QWidget& window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalEnds) != 0) {
    return;  // the signals then end the program as they would without this
  }
  notifier_ = new QSocketNotifier(signalEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, &window, [&window] {
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(signalEnds[1], &byte, 1);
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction before {};
    if (sigaction(kEndingSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) {
      continue;
    }
    if (sigaction(kEndingSignals[i], &action, nullptr) == 0) {
      previous_[i] = before;
    }
  }
}

TerminationSignal::~TerminationSignal() {
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (previous_[i]) {
      sigaction(kEndingSignals[i], &*previous_[i], nullptr);
    }
  }
  for (int& end : signalEnds) {
    if (end >= 0) {
      ::close(end);
      end = -1;
    }
  }
}

}  // namespace helixia
