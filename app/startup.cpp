// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <csignal>

#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/termination_signal.h"
#include "app/ui_language.h"
#include "ui/bases/tf_bases.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/rseq/tf_rseq.h"

namespace helixia {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

PrivateSettingsFolder::PrivateSettingsFolder() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }
}

int RunHelixia(int argc, char** argv) {
  IgnoreFileSizeSignal();
  CommandLine commandLine;
  {
    // Only the windows need a display: --help, --version and a wrong option do not.
    const QCoreApplication reading(argc, argv);
    const UiTranslations translations(QLocale::system().uiLanguages());
    commandLine = ParseCommandLine(QCoreApplication::arguments());
  }
  if (commandLine.exitCode) {
    WriteAnswer(commandLine);
    return *commandLine.exitCode;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Helixia"));
  ApplyDesktopIdentity();
  const PrivateSettingsFolder settings;
  // Before the windows, which take their texts when they are made.
  const UiTranslations translations(QLocale::system().uiLanguages());

  QtDialogs dialogs;
  TfDNA fDNA(dialogs);
  TfGenCode fGenCode;
  fDNA.UseGeneticCodeWindow(fGenCode);
  TfBases fBases;
  fDNA.UseBasesWindow(fBases);
  TfRSeq fRSeq(dialogs);
  fDNA.UseRandomDialog(fRSeq);

  const TerminationSignal termination(fDNA);
  fDNA.show();
  // The files load once the window is up, so that their messages open over it.
  QTimer::singleShot(0, &fDNA, [&fDNA, &commandLine] { fDNA.OpenFiles(commandLine.files); });
  return QApplication::exec();
}

}  // namespace helixia
