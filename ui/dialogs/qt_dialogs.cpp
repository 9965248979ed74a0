// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/qt_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include <stdexcept>

#include "text/file_error.h"
#include "ui/dialogs/scoped_cursor.h"

namespace helixia {
namespace {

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

// Every dialog shows the normal cursor, even while a command shows the busy one.
void QtDialogs::Message(QWidget* parent, const QString& caption, const QString& text,
                        MessageIcon icon) {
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
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& folder,
                                               const QString& filters) {
  const ScopedCursor normal(Qt::ArrowCursor);
  const QString chosen =
      QFileDialog::getOpenFileName(parent, QString(), folder, QtFileFilter(filters));
  return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& folder,
                                               const QString& filters) {
  const ScopedCursor normal(Qt::ArrowCursor);
  const QString chosen = QFileDialog::getSaveFileName(
      parent, QString(), folder, QtFileFilter(filters), nullptr, QFileDialog::DontConfirmOverwrite);
  return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

QString QtDialogs::InputText(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& text) {
  const ScopedCursor normal(Qt::ArrowCursor);
  bool accepted = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &accepted);
  return accepted ? answer : text;
}

void QtDialogs::OpenUrl(const QUrl& url) {
  if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile()) {
    throw FileError(FileAction::Open, url.toLocalFile().toStdString(), MissingFileReason());
  }
  if (!QDesktopServices::openUrl(url)) {
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    throw std::runtime_error(
        QCoreApplication::translate("helixia::QtDialogs",
                                    "Cannot open \"%1\": no program to show it was found.")
            .arg(shown)
            .toStdString());
  }
}

void QtDialogs::ShowModal(QDialog& dialog) {
  const ScopedCursor normal(Qt::ArrowCursor);
  dialog.exec();
}

}  // namespace helixia
