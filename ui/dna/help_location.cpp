// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dna/help_location.h"

#include <QDir>
#include <QFileInfo>

namespace helixia {
namespace {

// Builds the help pages' paths by joining folder and file names; the disk is looked at once, to
// see whether the current folder holds a page that takes precedence over the bundled one.
const QString kHelpPage = QStringLiteral("help.html");

}  // namespace

QString HelpFolder(const QString& applicationDir) {
  // cleanPath works on the text alone: "/opt/x/bin" gives "/opt/x/share/helixia", whether or not
  // that folder exists.
  return QDir::cleanPath(applicationDir + QStringLiteral("/../share/helixia"));
}

QString ApplicationHelpFile(const QString& currentFolder, const QString& helpFolder) {
  const QFileInfo own(QDir(currentFolder), kHelpPage);
  if (own.isFile()) {
    return own.absoluteFilePath();
  }
  // Returned without a check that the bundled page exists.
  return QDir(helpFolder).filePath(kHelpPage);
}

QString BiologyHelpFile(const QString& helpFolder) {
  return QDir(helpFolder).filePath(QStringLiteral("learning/bio/codegen.html"));
}

}  // namespace helixia
