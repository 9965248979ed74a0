// SPDX-License-Identifier: GPL-3.0-or-later
// The display format setting, the two help pages and the about box.
#include <QCoreApplication>
#include <QDir>

#include "text/integer_text.h"
#include "ui/dna/help_location.h"
#include "ui/dna/tf_dna.h"

namespace helixia {
namespace {

const QString kAboutText = QStringLiteral(
    "Molecular biology:\r\n"
    "DNA properties, transcription and translation.\r\n\r\n"
    "Version 1.0, the Helixia authors, 2026");

QString BundledHelpFolder() { return HelpFolder(QCoreApplication::applicationDirPath()); }

}  // namespace

// Empty or negative answers change nothing; the boxes keep their layout until the next
// display.
void TfDNA::mSettingsDisplayClick() {
  const QString answer =
      dialogs_.InputText(this, QStringLiteral("Sequence format"),
                         QStringLiteral("Number of base resp. amino acid codes per line"),
                         QString::number(iCodesPerLine));
  if (answer.isEmpty()) {
    return;
  }
  const std::int32_t codesPerLine = IntegerValue(answer);
  if (codesPerLine >= 0) {
    iCodesPerLine = codesPerLine;
  }
}

void TfDNA::mHelpBiologyClick() {
  dialogs_.OpenUrl(QUrl::fromLocalFile(BiologyHelpFile(BundledHelpFolder())));
}

void TfDNA::mHelpHelpClick() {
  dialogs_.OpenUrl(
      QUrl::fromLocalFile(ApplicationHelpFile(QDir::currentPath(), BundledHelpFolder())));
}

void TfDNA::mHelpAboutClick() {
  dialogs_.Message(this, QStringLiteral("About \"Helixia\""), kAboutText, MessageIcon::Information);
}

}  // namespace helixia
