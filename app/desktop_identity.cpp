// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace helixia {

void ApplyDesktopIdentity() {
  QIcon icon;
  // One PNG per size, drawn from the SVG at build time; QIcon reads each one's size.
  QDirIterator pngs(QStringLiteral(":/icons"));
  while (pngs.hasNext()) {
    icon.addFile(pngs.next());
  }
  QGuiApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral(HELIXIA_APP_ID));
}

}  // namespace helixia
