// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace helixia {
namespace {

// Turns the argument list into a CommandLine value and, as a separate step, prints that value's
// two texts. ParseCommandLine neither prints nor exits: it sets an exit code with a text, or
// leaves the code unset and lists the files. The caller tests exitCode to choose between
// WriteAnswer and opening the windows.
constexpr int kUsageError = 2;

// Encodes for the locale, as a terminal expects, and flushes before returning. An empty text
// writes no bytes, so WriteAnswer can pass both texts unconditionally.
void Write(const QString& text, std::FILE* stream) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine",
      "Helixia, a molecular biology teaching tool: DNA properties, transcription and "
      "translation."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("CommandLine", "Show this help."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("CommandLine", "Show the version of Helixia."));
  parser.addOption(help);
  parser.addOption(version);
  //: The name the help text gives the file argument.
  const QString file = QCoreApplication::translate("CommandLine", "FILE");
  parser.addPositionalArgument(
      file,
      QCoreApplication::translate("CommandLine",
                                  "A FASTA or text file to load into the DNA box, or into the "
                                  "RNA box when it holds an RNA sequence."),
      QStringLiteral("[%1]").arg(file));

  CommandLine commandLine;
  // parse() only reports failure, whereas QCommandLineParser::process() would print and end the
  // process itself.
  if (!parser.parse(arguments)) {
    const QString program = QCoreApplication::arguments().constFirst();
    commandLine.exitCode = kUsageError;
    commandLine.errors =
        program + QStringLiteral(": ") + parser.errorText() + u'\n' +
        QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n")
            .arg(program);
  } else if (parser.isSet(help)) {
    commandLine.exitCode = 0;
    commandLine.output = parser.helpText();
  } else if (parser.isSet(version)) {
    commandLine.exitCode = 0;
    commandLine.output = QStringLiteral("Helixia " HELIXIA_VERSION "\n");
  } else {
    for (const QString& file : parser.positionalArguments()) {
      // Resolved against the current folder at this moment; whether the file exists is not checked
      // here.
      commandLine.files << QFileInfo(file).absoluteFilePath();
    }
  }
  return commandLine;
}

void WriteAnswer(const CommandLine& commandLine) {
  Write(commandLine.output, stdout);
  Write(commandLine.errors, stderr);
}

}  // namespace helixia
