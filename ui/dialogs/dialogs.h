// SPDX-License-Identifier: GPL-3.0-or-later
// Every modal interaction of the windows: messages, questions, file dialogs, the input
// box, and pages handed to the system. The program passes QtDialogs; tests script them.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "text/prompter.h"

class QDialog;
class QWidget;

namespace helixia {

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A message with a single OK button.
  virtual void Message(QWidget* parent, const QString& caption, const QString& text,
                       MessageIcon icon) = 0;

  // A warning with Yes and No, No the default; true only on Yes.
  virtual bool Question(QWidget* parent, const QString& caption, const QString& text) = 0;

  // The file chosen to open or to save as, or nothing when cancelled. Filters are
  // written "Name|*.a;*.b|Other|*.*"; the first is selected. The save dialog adds no
  // extension and asks nothing about existing files.
  virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& folder,
                                              const QString& filters) = 0;
  virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& folder,
                                              const QString& filters) = 0;

  // A one-line input box; cancelling gives back the pre-filled text.
  virtual QString InputText(QWidget* parent, const QString& caption, const QString& prompt,
                            const QString& text) = 0;

  // Hands a web address or a local document to the system's default application, without
  // waiting for it. Throws when the document is missing; when no application takes it,
  // that is reported later in the window's error box.
  virtual void OpenUrl(QWidget* parent, const QUrl& url) = 0;

  // Shows a dialog window modally; returns when it is closed, however that happened.
  virtual void ShowModal(QDialog& dialog) = 0;
};

// The text layer's prompter speaking through the dialogs, on behalf of a window.
class DialogsPrompter final : public Prompter {
 public:
  DialogsPrompter(Dialogs& dialogs, QWidget* parent) : dialogs_(dialogs), parent_(parent) {}

  void Notify(std::string_view caption, std::string_view text, MessageIcon icon) override {
    dialogs_.Message(parent_, ToQString(caption), ToQString(text), icon);
  }
  bool Confirm(std::string_view caption, std::string_view text) override {
    return dialogs_.Question(parent_, ToQString(caption), ToQString(text));
  }

 private:
  static QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }

  Dialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace helixia
