// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help pages are: bundled ones in share/helixia beside the program's own bin
// folder, and an optional "help.html" of the user's in the current folder.
#pragma once

#include <QString>

namespace helixia {

// The folder of the bundled pages for a program in applicationDir: applicationDir/../
// share/helixia, cleaned. <prefix>/bin/helixia finds <prefix>/share/helixia, and the
// build tree's app/helixia finds share/helixia at the top of the build tree.
QString HelpFolder(const QString& applicationDir);

// The page "Application help" opens: "help.html" in the current folder when that is a
// file, otherwise the bundled help.html, so no missing file goes to the browser.
QString ApplicationHelpFile(const QString& currentFolder, const QString& helpFolder);

// The bundled biology page.
QString BiologyHelpFile(const QString& helpFolder);

}  // namespace helixia
