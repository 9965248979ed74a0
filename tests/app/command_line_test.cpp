// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <string>
#include <vector>

namespace helixia {
namespace {

// The usage line and the pointer to --help name the program as it was started.
QString Program() { return QCoreApplication::arguments().constFirst(); }

// The expected help is compared as one whole string, so wording, column alignment and the final
// newline all count.
QString Usage() {
  return "Usage: " + Program() +
         " [options] [FILE]\n"
         "Helixia, a molecular biology teaching tool: DNA properties, transcription and "
         "translation.\n"
         "\n"
         "Options:\n"
         "  -h, --help     Show this help.\n"
         "  -v, --version  Show the version of Helixia.\n"
         "\n"
         "Arguments:\n"
         "  FILE           A FASTA or text file to load into the DNA box, or into the RNA\n"
         "                 box when it holds an RNA sequence.\n";
}

// The error comes first and the pointer to the help second, each on a line of its own that ends in
// a newline.
QString UsageError(const QString& error) {
  return Program() + ": " + error + "\nTry '" + Program() + " --help' for more information.\n";
}

struct AnsweredCase {
  QStringList arguments;
  int exitCode;
  QString output;
  QString errors;
};

// Help and version exit with 0 and fill only the output; a wrong option exits with 2 and fills
// only the errors.
TEST(CommandLine, HelpVersionAndWrongOptionsAreAnsweredWithoutStartingTheWindow) {
  // The mixed rows fix the precedence: "-vh" shows the help although v comes first, and "--help
  // --bogus" is an error although help was asked for.
  const std::vector<AnsweredCase> cases = {
      {{"--help"}, 0, Usage(), ""},
      {{"-h"}, 0, Usage(), ""},
      {{"a.fasta", "--help"}, 0, Usage(), ""},
      {{"-vh"}, 0, Usage(), ""},
      {{"--version"}, 0, "Helixia 1.0\n", ""},
      {{"-v"}, 0, "Helixia 1.0\n", ""},
      {{"--version", "a.fasta"}, 0, "Helixia 1.0\n", ""},
      {{"--bogus"}, 2, "", UsageError("Unknown option 'bogus'.")},
      {{"-x", "a.fasta"}, 2, "", UsageError("Unknown option 'x'.")},
      {{"--help", "--bogus"}, 2, "", UsageError("Unknown option 'bogus'.")},
      {{"--version=2"}, 2, "", UsageError("Unexpected value after '--version'.")},
  };
  for (const AnsweredCase& answered : cases) {
    const CommandLine commandLine = ParseCommandLine(QStringList{Program()} + answered.arguments);
    const std::string what = answered.arguments.join(' ').toStdString();
    EXPECT_EQ(commandLine.exitCode, answered.exitCode) << what;
    EXPECT_EQ(commandLine.output, answered.output) << what;
    EXPECT_EQ(commandLine.errors, answered.errors) << what;
    // No file is handed on once the arguments are answered, even in the rows that name a.fasta.
    EXPECT_TRUE(commandLine.files.isEmpty()) << what;
  }
}

struct FilesCase {
  QStringList arguments;
  QStringList files;
};

TEST(CommandLine, FilesAreNamedAbsoluteFromTheCurrentFolderInTheirOrder) {
  const QString here = QDir::currentPath();
  // Paths come back cleaned: from /home/u, "../x/./b.fa" gives /home/x/b.fa. After "--" the text
  // "-v" is a file name, and a lone "-" is one too.
  const std::vector<FilesCase> cases = {
      {{}, {}},
      {{"lambda.fasta"}, {here + "/lambda.fasta"}},
      {{"../x/./b.fa", "/data/a.fasta"}, {QDir::cleanPath(here + "/../x/b.fa"), "/data/a.fasta"}},
      {{"--", "-v"}, {here + "/-v"}},
      {{"-"}, {here + "/-"}},
  };
  for (const FilesCase& named : cases) {
    const CommandLine commandLine = ParseCommandLine(QStringList{Program()} + named.arguments);
    const std::string what = named.arguments.join(' ').toStdString();
    // An absent exit code, unlike 0, means that neither help, version nor an error answered the
    // arguments.
    EXPECT_EQ(commandLine.exitCode, std::nullopt) << what;
    EXPECT_EQ(commandLine.files, named.files) << what;
    EXPECT_TRUE(commandLine.output.isEmpty() && commandLine.errors.isEmpty()) << what;
  }
}

}  // namespace
}  // namespace helixia
