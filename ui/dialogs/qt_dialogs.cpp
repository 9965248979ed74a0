// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/qt_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include "text/file_error.h"
#include "ui/dialogs/command_guard.h"
#include "ui/dialogs/scoped_cursor.h"

namespace helixia {
namespace {

// Error leaves the switch and shares the final return, so a value outside the enumeration also
// shows as critical.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      break;
  }
  return QMessageBox::Critical;
}

}  // namespace

// Names and patterns alternate between the bars. "Name|*.a;*.b|All|*.*" splits into four parts,
// read as pairs at 0 and 2; a last name without patterns is dropped.
QString QtFileFilter(const QString& filters) {
  const QStringList parts = filters.split(QLatin1Char('|'));
  QStringList qtFilters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'));
    // "*.*" means every file, also those without a dot in their name.
    for (QString& pattern : patterns) {
      if (pattern == QStringLiteral("*.*")) {
        pattern = QStringLiteral("*");
      }
    }
    qtFilters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                     QLatin1Char(')');
  }
  return qtFilters.join(QStringLiteral(";;"));
}

// Climbs one level at a time: for "/a/b/c" with only "/a" present it tries c, then b, and returns
// "/a". Cleaning the path first removes ".." and trailing slashes, so each step reaches the real
// parent. A root is its own parent, which ends the loop.
QString NearestExistingFolder(const QString& folder) {
  QString path = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
  while (!QFileInfo(path).isDir()) {
    const QString parent = QFileInfo(path).path();
    if (parent == path) {
      return QDir::currentPath();
    }
    path = parent;
  }
  return path;
}

// Every dialog shows the normal cursor, even while a command shows the busy one.
void QtDialogs::Message(QWidget* parent, const QString& caption, const QString& text,
                        MessageIcon icon) {
  // Override cursors stack, so the busy one returns when this object goes.
  const ScopedCursor normal(Qt::ArrowCursor);
  QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // the text may hold a file name or a header
  box.exec();
}

bool QtDialogs::Question(QWidget* parent, const QString& caption, const QString& text) {
  const ScopedCursor normal(Qt::ArrowCursor);
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  // Closing the box or pressing Escape counts as No.
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                               const QString& filters) {
  const ScopedCursor normal(Qt::ArrowCursor);
  const QString chosen = QFileDialog::getOpenFileName(
      parent, QString(), NearestExistingFolder(folder), QtFileFilter(filters));
  // Qt returns an empty string on cancel, which becomes nullopt here.
  return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& folder,
                                               const QString& filters) {
  const ScopedCursor normal(Qt::ArrowCursor);
  const QString chosen = QFileDialog::getSaveFileName(
      parent, QString(), NearestExistingFolder(folder), QtFileFilter(filters), nullptr,
      QFileDialog::DontConfirmOverwrite);
  return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

QString QtDialogs::InputText(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& text) {
  const ScopedCursor normal(Qt::ArrowCursor);
  bool accepted = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &accepted);
  // The flag, not the text, decides: an emptied field confirmed with OK gives an empty string,
  // while cancelling gives the original.
  return accepted ? answer : text;
}

void QtDialogs::OpenUrl(QWidget* parent, const QUrl& url) {
  // Checked before launching, so that a missing document throws to the caller at once instead of
  // being reported later. A folder is refused as well.
  if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
    throw FileError(FileAction::Open, url.toLocalFile().toStdString(), MissingFileReason());
  }
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  // The window may be destroyed before the opener ends; the QPointer is then null and the error
  // box has no parent. Capturing this is sound because opener_ is a member, and its pending
  // callbacks end with it.
  opener_.Open(url, [this, window = QPointer<QWidget>(parent), shown](bool opened) {
    if (!opened) {
      ShowCommandError(
          window, *this,
          QCoreApplication::translate("helixia::QtDialogs",
                                      "Cannot open \"%1\": no program to show it was found.")
              .arg(shown));
    }
  });
}

void QtDialogs::ShowModal(QDialog& dialog) {
  const ScopedCursor normal(Qt::ArrowCursor);
  // The dialog's result code is dropped; callers must read the outcome from the dialog itself.
  dialog.exec();
}

}  // namespace helixia
