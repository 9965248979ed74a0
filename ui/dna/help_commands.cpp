// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the two help pages and the about box.
#include <QCoreApplication>
#include <QDir>

#include "ui/dna/help_location.h"
#include "ui/dna/tf_dna.h"

namespace helixia {
namespace {

// Based on the executable's folder, so the result does not depend on where the program was
// started.
QString BundledHelpFolder() { return HelpFolder(QCoreApplication::applicationDirPath()); }

}  // namespace

void TfDNA::mHelpBiologyClick() {
  // OpenUrl throws when this local file is missing.
  dialogs_.OpenUrl(this, QUrl::fromLocalFile(BiologyHelpFile(BundledHelpFolder())));
}

// Unlike the biology page, this lookup also receives the current folder, read anew at each click
// because it can change while the program runs.
void TfDNA::mHelpHelpClick() {
  dialogs_.OpenUrl(
      this, QUrl::fromLocalFile(ApplicationHelpFile(QDir::currentPath(), BundledHelpFolder())));
}

void TfDNA::mHelpAboutClick() {
  dialogs_.Message(this, tr("About \"Helixia\""),
                   tr("Molecular biology:\r\n"
                      "DNA properties, transcription and translation.\r\n\r\n"
                      "Version 1.0, the Helixia authors, 2026"),
                   MessageIcon::Information);
}

}  // namespace helixia
