// SPDX-License-Identifier: GPL-3.0-or-later
// Helixia's command line: -h/--help, -v/--version and the files to open, read before the
// windows' application object exists, so that none of it needs a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace helixia {

struct CommandLine {
  QStringList files;            // the files named, made absolute, in their order
  std::optional<int> exitCode;  // set when the program answers at once and starts no window
  QString output;               // what it then writes to standard output
  QString errors;               // and to standard error
};

// arguments[0] is the program; the usage line and the pointer to --help name it as the
// application object was started, so one must exist. --help wins over --version; an
// unknown option, or a value given to one, gives the parser's error and exit code 2.
CommandLine ParseCommandLine(const QStringList& arguments);

// Writes the answer's output to standard output and its errors to standard error.
void WriteAnswer(const CommandLine& commandLine);

}  // namespace helixia
