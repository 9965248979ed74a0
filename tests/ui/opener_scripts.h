// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the desktop's opener program: small shell scripts in a folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace helixia::testing {

class OpenerScripts {
 public:
  // An executable script of that name running the given shell lines; returns its path.
  QString Write(const QString& name, const QByteArray& lines) {
    const QString path = folder_.filePath(name);
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + lines + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }
  [[nodiscard]] QString Path(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
};

}  // namespace helixia::testing
