// SPDX-License-Identifier: GPL-3.0-or-later
// Helixia's start-up: the process settings, the application, then its windows in their
// order; only the main window is shown, and closing it ends the program.
#pragma once

#include <QTemporaryDir>

namespace helixia {

// Makes a file size limit a failed write ("File too large") that the program reports,
// instead of a signal that ends it and loses what is unsaved.
void IgnoreFileSizeSignal();

// Points Qt's own user settings (the file dialogs' history and last folder) at a
// private folder that is removed with this object, so nothing is kept between runs.
class PrivateSettingsFolder {
 public:
  PrivateSettingsFolder();
  [[nodiscard]] QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

// Runs the program and returns its exit code.
int RunHelixia(int argc, char** argv);

}  // namespace helixia
