// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/desktop_opener.h"

#include <QProcess>

namespace helixia {

void DesktopOpener::Open(const QUrl& url, const std::function<void(bool opened)>& onEnd) {
  auto* opener = new QProcess(&running_);
  opener->setProgram(program_);
  opener->setArguments({url.toString(QUrl::FullyEncoded)});
  // A browser started by the opener may inherit these: it reads nothing from the program
  // and writes where the program itself writes.
  opener->setStandardInputFile(QProcess::nullDevice());
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  // Connected through running_, so an opener stopped when running_ goes reports nothing.
  QObject::connect(opener, &QProcess::errorOccurred, &running_,
                   [opener, onEnd](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) {
                       opener->deleteLater();
                       onEnd(false);
                     }
                   });
  QObject::connect(opener, &QProcess::finished, &running_,
                   [opener, onEnd](int exitCode, QProcess::ExitStatus exitStatus) {
                     opener->deleteLater();
                     onEnd(exitStatus == QProcess::NormalExit && exitCode == 0);
                   });
  opener->start();
}

}  // namespace helixia
