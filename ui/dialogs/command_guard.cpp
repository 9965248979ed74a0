// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/command_guard.h"

#include <new>

#include "ui/dialogs/scoped_cursor.h"

namespace helixia {
namespace {

const QString kErrorCaption = QStringLiteral("Error");

}  // namespace

void RunCommand(QWidget* window, Dialogs& dialogs, const std::function<void()>& command) {
  QString failure;
  try {
    const ScopedCursor busy(Qt::WaitCursor);
    command();
    return;
  } catch (const std::bad_alloc&) {
    failure = QStringLiteral("There is not enough memory to complete this command.");
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  } catch (...) {
    failure = QStringLiteral("The command failed for an unknown reason.");
  }
  ShowCommandError(window, dialogs, failure);
}

void ShowCommandError(QWidget* window, Dialogs& dialogs, const QString& text) {
  dialogs.Message(window, kErrorCaption, text, MessageIcon::Error);
}

}  // namespace helixia
