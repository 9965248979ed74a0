// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the running program: Qt's message boxes, file dialogs and input box.
#pragma once

#include "ui/dialogs/desktop_opener.h"
#include "ui/dialogs/dialogs.h"

namespace helixia {

// The dialog filter in Qt's form: "Name|*.a;*.b|All|*.*" gives "Name (*.a *.b);;All (*)".
QString QtFileFilter(const QString& filters);

// Where a file dialog for this folder starts: the folder when it exists, else its nearest
// parent that does, else the current folder. A dialog given a missing folder would put
// that folder's name into its file name field.
QString NearestExistingFolder(const QString& folder);

class QtDialogs final : public Dialogs {
 public:
  // opener: the program that hands pages to the desktop's applications.
  explicit QtDialogs(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}

  void Message(QWidget* parent, const QString& caption, const QString& text,
               MessageIcon icon) override;
  bool Question(QWidget* parent, const QString& caption, const QString& text) override;
  std::optional<QString> OpenFileName(QWidget* parent, const QString& folder,
                                      const QString& filters) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& folder,
                                      const QString& filters) override;
  QString InputText(QWidget* parent, const QString& caption, const QString& prompt,
                    const QString& text) override;
  void OpenUrl(QWidget* parent, const QUrl& url) override;
  void ShowModal(QDialog& dialog) override;

 private:
  DesktopOpener opener_;
};

}  // namespace helixia
