// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/command_guard.h"

#include <QCoreApplication>
#include <new>

#include "ui/dialogs/scoped_cursor.h"

namespace helixia {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the translation is not
// found.
QString Tr(const char* text) { return QCoreApplication::translate("helixia::RunCommand", text); }

}  // namespace

// The handlers only record the text. The box opens after the try block, when unwinding has already
// restored the cursor. bad_alloc is caught before its base std::exception, so that it gets the
// translated text instead of what().
void RunCommand(QWidget* window, Dialogs& dialogs, const std::function<void()>& command) {
  QString failure;
  try {
    const ScopedCursor busy(Qt::WaitCursor);
    command();
    return;
  } catch (const std::bad_alloc&) {
    failure = Tr(QT_TRANSLATE_NOOP("helixia::RunCommand",
                                   "There is not enough memory to complete this command."));
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  } catch (...) {
    failure =
        Tr(QT_TRANSLATE_NOOP("helixia::RunCommand", "The command failed for an unknown reason."));
  }
  ShowCommandError(window, dialogs, failure);
}

void ShowCommandError(QWidget* window, Dialogs& dialogs, const QString& text) {
  dialogs.Message(window, Tr(QT_TRANSLATE_NOOP("helixia::RunCommand", "Error")), text,
                  MessageIcon::Error);
}

}  // namespace helixia
