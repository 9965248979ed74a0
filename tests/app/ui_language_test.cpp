// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui_language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "scripted_dialogs.h"
#include "ui/bases/tf_bases.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/rseq/tf_rseq.h"
#include "ui/widgets/sequence_box.h"

namespace helixia {
namespace {

using testing::ScriptedDialogs;

// The four windows as the program makes them, with scripted dialogs.
struct Windows {
  Windows() {
    dna.UseGeneticCodeWindow(genCode);
    dna.UseBasesWindow(bases);
    dna.UseRandomDialog(rseq);
  }

  template <typename Widget>
  Widget& Find(const char* name) {
    auto* widget = dna.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
      throw std::runtime_error(name);
    }
    return *widget;
  }

  // The DNA box filled as a paste would, then the commands that read it.
  void FillDna(const std::string& text) {
    SequenceBox box(Find<SequenceEdit>("edDNA"));
    box.Clear();
    box.AppendLines(text);
  }

  ScriptedDialogs dialogs;
  TfDNA dna{dialogs};
  TfGenCode genCode;
  TfBases bases;
  TfRSeq rseq{dialogs};
};

// A text a user can read, and the object that shows it.
struct ShownText {
  QString text;
  const QObject* object = nullptr;
};

// Every text a user can read in a window, by the object that shows it: titles, menus,
// actions, buttons, labels, grid cells, accessible names.
std::map<std::string, ShownText> ShownTexts(const QWidget& window) {
  std::map<std::string, ShownText> texts;
  const auto keep = [&texts](const QObject& object, const char* what, const QString& text) {
    if (!text.isEmpty()) {
      texts[object.objectName().toStdString() + "." + what] = {text, &object};
    }
  };
  keep(window, "title", window.windowTitle());
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    keep(*widget, "accessibleName", widget->accessibleName());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      keep(*widget, "text", button->text());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      keep(*widget, "text", label->text());
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
      keep(*widget, "title", menu->title());
    } else if (const auto* grid = qobject_cast<const QTableWidget*>(widget)) {
      for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
          if (const QTableWidgetItem* cell = grid->item(row, column)) {
            const std::string place = std::to_string(column) + "," + std::to_string(row);
            keep(*widget, place.c_str(), cell->text());
          }
        }
      }
    }
  }
  for (const QAction* action : window.findChildren<QAction*>()) {
    keep(*action, "text", action->text());
  }
  return texts;
}

// The translation of a window's text, from its form or from the code of a class of the
// object that shows it or of one the object sits in (a widget of its own, the window).
QString Translation(const char* form, const ShownText& shown) {
  const QByteArray source = shown.text.toUtf8();
  const QString fromForm = QCoreApplication::translate(form, source.constData());
  if (fromForm != shown.text) {
    return fromForm;
  }
  for (const QObject* holder = shown.object; holder != nullptr; holder = holder->parent()) {
    const QString fromCode =
        QCoreApplication::translate(holder->metaObject()->className(), source.constData());
    if (fromCode != shown.text) {
      return fromCode;
    }
  }
  return shown.text;
}

// Each text of the translated window is the translation of the English window's text,
// so no English is left where a translation exists.
void ExpectTranslated(const QWidget& english, const QWidget& translated, const char* form) {
  const std::map<std::string, ShownText> source = ShownTexts(english);
  const std::map<std::string, ShownText> shown = ShownTexts(translated);
  ASSERT_EQ(source.size(), shown.size()) << form;
  for (const auto& [place, text] : source) {
    EXPECT_EQ(shown.at(place).text, Translation(form, text)) << form << " " << place;
  }
}

struct LanguageCase {
  const char* language;
  const char* fileMenu;
  const char* loadButton;
  const char* readingFrame;
  const char* readerMessage;  // the reader's rejection of an invalid DNA
  const char* noStartCodon;   // the core's warning, translated where it is shown
  const char* qtYes;          // Qt's own Yes button, from Qt's translation
  const char* helpOption;     // the --help line of the command line's help
};

class Language : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Language, EveryWindowAndMessageShowsTheTranslation) {
  const LanguageCase& language = GetParam();
  const Windows english;
  const UiTranslations translations({QString::fromLatin1(language.language)});
  ASSERT_EQ(translations.Language(), QString::fromLatin1(language.language));
  Windows translated;

  ExpectTranslated(english.dna, translated.dna, "TfDNA");
  ExpectTranslated(english.genCode, translated.genCode, "TfGenCode");
  ExpectTranslated(english.bases, translated.bases, "TfBases");
  ExpectTranslated(english.rseq, translated.rseq, "TfRSeq");
  EXPECT_EQ(translated.Find<QMenu>("mFile").title().toStdString(), language.fileMenu);
  EXPECT_EQ(translated.Find<QPushButton>("btLoadDNA").text().toStdString(), language.loadButton);
  EXPECT_EQ(translated.Find<QLabel>("laRFrame").text().toStdString(), language.readingFrame);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), language.qtYes);
  const QString help =
      ParseCommandLine({QStringLiteral("helixia"), QStringLiteral("--help")}).output;
  EXPECT_TRUE(help.contains(QString::fromUtf8(language.helpOption))) << help.toStdString();

  translated.FillDna("ACGTX");
  QTest::mouseClick(&translated.Find<QPushButton>("btTranscription"), Qt::LeftButton);
  translated.Find<QAction>("mSettingsStart").trigger();
  SequenceBox rna(translated.Find<SequenceEdit>("edRNA"));
  rna.Clear();
  rna.AppendLines("CCCUUU");
  QTest::mouseClick(&translated.Find<QPushButton>("btTranslationRNA"), Qt::LeftButton);
  EXPECT_EQ(translated.dialogs.Messages(),
            (std::vector<std::string>{language.readerMessage, language.noStartCodon}));
}

INSTANTIATE_TEST_SUITE_P(
    Translations, Language,
    ::testing::Values(
        LanguageCase{"de", "&Datei", "Laden", "Leseraster",
                     "Datenfehler|Ungültige DNA-Sequenz!|error",
                     "Translation der RNA|Kein Startcodon gefunden!|warning", "&Ja",
                     "-h, --help     Diese Hilfe anzeigen."},
        LanguageCase{"fr", "&Fichier", "Charger", "Cadre de lecture",
                     "Erreur de données|Séquence d'ADN non valide\u00a0!|error",
                     "Traduction de l'ARN|Aucun codon initiateur trouvé\u00a0!|warning", "&Oui",
                     "-h, --help     Afficher cette aide."},
        LanguageCase{"es", "&Archivo", "Cargar", "Marco de lectura",
                     "Error de datos|¡Secuencia de ADN no válida!|error",
                     "Traducción del ARN|¡No se encontró ningún codón de inicio!|warning", "&Sí",
                     "-h, --help     Mostrar esta ayuda."}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.language; });

// The English of the program as it was before it could be translated, under C or any
// English, also when a translated language comes after the English one.
TEST(Language, CAndEnglishShowTheEnglishTexts) {
  for (const QStringList& languages :
       {QStringList{"C"}, QStringList{"en-US", "de-DE"}, QStringList{}}) {
    const UiTranslations translations(languages);
    EXPECT_TRUE(translations.Language().isEmpty()) << languages.join(' ').toStdString();
    Windows windows;
    EXPECT_EQ(windows.Find<QMenu>("mFile").title(), "&File");
    EXPECT_EQ(windows.Find<QMenu>("mSettings").title(), "&Settings");
    EXPECT_EQ(windows.Find<QMenu>("mTools").title(), "&Tools");
    EXPECT_EQ(windows.Find<QMenu>("mHelp").title(), "&Help");
    EXPECT_EQ(windows.Find<QPushButton>("btLoadDNA").text(), "Load");
    EXPECT_EQ(windows.Find<QPushButton>("btTranslationRNA").text(), "Translate");
    EXPECT_EQ(windows.Find<QLabel>("laRFrame").text(), "Reading frame");
    EXPECT_EQ(windows.genCode.windowTitle(), "Standard genetic code");
    EXPECT_EQ(windows.bases.windowTitle(), "Nucleic acids code table");
    EXPECT_EQ(windows.rseq.windowTitle(), "Random sequences");
    windows.FillDna("ACGTX");
    QTest::mouseClick(&windows.Find<QPushButton>("btTranscription"), Qt::LeftButton);
    EXPECT_EQ(windows.dialogs.Messages(),
              std::vector<std::string>{"Data error|Invalid DNA sequence!|error"});
  }
}

TEST(Language, TheFirstTranslatedLanguageOfTheListIsTaken) {
  const UiTranslations translations({"pt-BR", "fr-CA", "de-DE"});
  EXPECT_EQ(translations.Language(), "fr");
}

// The files a run writes: a DNA and its six reading frames, saved with a FASTA header.
std::string SavedFiles(const std::optional<QString>& language) {
  std::optional<UiTranslations> translations;
  if (language) {
    translations.emplace(QStringList{*language});
  }
  const QTemporaryDir folder;
  Windows windows;
  windows.FillDna(">seq1 a gene\r\nATGGCCAAATAGGGTTTACCC");
  const QString dna = folder.filePath("dna.fasta");
  const QString frames = folder.filePath("frames.txt");
  windows.dialogs.ChooseSaveFile(dna);
  QTest::mouseClick(&windows.Find<QPushButton>("btSaveDNA"), Qt::LeftButton);
  windows.dialogs.ChooseSaveFile(frames);
  windows.Find<QAction>("mToolsRFrames6").trigger();
  std::string bytes;
  for (const QString& path : {dna, frames}) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    bytes += file.readAll().toStdString() + "|";
  }
  return bytes;
}

TEST(Language, AFileSavedInEveryLanguageHasTheSameBytes) {
  const std::string english = SavedFiles(std::nullopt);
  EXPECT_NE(english.find("(reverse complement, reading frame 3)"), std::string::npos) << english;
  for (const char* language : {"de", "fr", "es"}) {
    EXPECT_EQ(SavedFiles(QString::fromLatin1(language)), english) << language;
  }
}

}  // namespace
}  // namespace helixia
