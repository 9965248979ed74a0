// SPDX-License-Identifier: GPL-3.0-or-later
// The error boundary around every command of a window.
#pragma once

#include <functional>

#include "ui/dialogs/dialogs.h"

namespace helixia {

// Runs a command under the busy cursor. An exception ends the command: its text is
// shown in a modal error box and control returns to the event loop; what the command
// changed before stays changed.
void RunCommand(QWidget* window, Dialogs& dialogs, const std::function<void()>& command);

// The error box of a failed command, also for a failure that comes after its command ended.
void ShowCommandError(QWidget* window, Dialogs& dialogs, const QString& text);

}  // namespace helixia
