// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace helixia {
namespace {

// Chooses one language and installs its translators on the application object, which must
// therefore exist first. The constructor settles the language by Helixia's own texts and adds the
// library texts through Install. The vector owns what was installed until the destructor takes it
// out again.
const QString kHelixiaTranslations = QStringLiteral(":/i18n");

// QLocale turns a name it can't parse into the C locale, so such a name also ends the search.
bool IsSourceLanguage(const QLocale& language) {
  return language.language() == QLocale::English || language.language() == QLocale::C;
}

}  // namespace

UiTranslations::UiTranslations(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    const QLocale language(name);
    // With "en-GB" before "de", the search stops here and German is not loaded.
    if (IsSourceLanguage(language)) {
      return;
    }
    auto helixia = std::make_unique<QTranslator>();
    if (!helixia->load(language, QStringLiteral("helixia"), QStringLiteral("_"),
                       kHelixiaTranslations)) {
      continue;
    }
    language_ = helixia->language();
    // Qt's and the editor's own translations come with Debian's packages; a missing one
    // leaves those few texts in English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    Install(language, QStringLiteral("qtbase"), qtFolder);
    Install(language, QStringLiteral("qscintilla"), qtFolder);
    // Installed last because Qt asks the newest translator first, so Helixia's wording wins over
    // the libraries'.
    QCoreApplication::installTranslator(helixia.get());
    translators_.push_back(std::move(helixia));
    return;
  }
}

UiTranslations::~UiTranslations() {
  for (const std::unique_ptr<QTranslator>& translator : translators_) {
    QCoreApplication::removeTranslator(translator.get());
  }
}

void UiTranslations::Install(const QLocale& language, const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(language, file, QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
  }
}

}  // namespace helixia
