// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in the user's language: Qt's own (buttons, file dialogs), the
// sequence boxes' editor and Helixia's, while the object lives.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace helixia {

class UiTranslations {
 public:
  // Takes the first of the UI languages (QLocale::uiLanguages(), most wanted first) that
  // Helixia is translated into; reaching English, or no such language, keeps every text
  // in its English source form.
  explicit UiTranslations(const QStringList& uiLanguages);
  ~UiTranslations();
  UiTranslations(const UiTranslations&) = delete;
  UiTranslations& operator=(const UiTranslations&) = delete;

  // The language name of the translation in use ("de", "fr", ...), empty for English.
  [[nodiscard]] QString Language() const { return language_; }

 private:
  void Install(const QLocale& language, const QString& file, const QString& folder);

  QString language_;
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace helixia
