// SPDX-License-Identifier: GPL-3.0-or-later
#include <cctype>
#include <optional>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

// What a load leaves behind in a window: its boxes, caption, fields and messages.
struct LoadedState {
  std::string dna, rna, protein, report, caption;
  std::string sHeader, sDNA, sRNA, sOpenDir;
  std::vector<std::string> messages;
  bool operator==(const LoadedState&) const = default;
};

void PrintTo(const LoadedState& s, std::ostream* os) {
  *os << "\n  DNA box [" << s.dna << "]\n  RNA box [" << s.rna << "]\n  caption [" << s.caption
      << "]\n  sHeader [" << s.sHeader << "] sDNA [" << s.sDNA << "] sRNA [" << s.sRNA
      << "]\n  sOpenDir [" << s.sOpenDir << "]\n  messages:";
  for (const std::string& message : s.messages) {
    *os << " [" << message << "]";
  }
}

struct NamedFile {
  const char* name;
  std::optional<QByteArray> bytes;  // no file at all when empty
  bool lowercase;                   // "Allow lowercase base codes"
  const char* loadedBy;             // the Load button whose load the command line repeats
};

void PrintTo(const NamedFile& c, std::ostream* os) { *os << c.name; }

class CommandLineFile : public WindowTest, public ::testing::WithParamInterface<NamedFile> {
 protected:
  // A second main window, loading the same file with a Load button and its dialog.
  ScriptedDialogs buttonDialogs;
  TfDNA byButton{buttonDialogs};

  std::string BoxText(TfDNA& in, const char* name) {
    return std::string(SequenceBox(Find<SequenceEdit>(in, name)).Text());
  }

  LoadedState StateOf(TfDNA& in, const ScriptedDialogs& shown) {
    return {BoxText(in, "edDNA"),
            BoxText(in, "edRNA"),
            BoxText(in, "edProtein"),
            Find<QPlainTextEdit>(in, "edTranslation").toPlainText().toStdString(),
            Find<QLabel>(in, "stSequence").text().toStdString(),
            in.sHeader,
            in.sDNA,
            in.sRNA,
            in.sOpenDir,
            shown.Messages()};
  }

  // The same start in both windows: typed boxes, a report and fields of earlier reads.
  void Prepare(TfDNA& in, bool lowercase) {
    SequenceBox(Find<SequenceEdit>(in, "edDNA")).AppendLines("GATTACA");
    SequenceBox(Find<SequenceEdit>(in, "edProtein")).AppendLines("MK");
    Find<QPlainTextEdit>(in, "edTranslation").setPlainText("report");
    in.sDNA = "GATTACA";
    in.sRNA = "GAUUACA";
    if (!lowercase) {
      Find<QAction>(in, "mSettingsLC").trigger();
    }
  }
};

TEST_P(CommandLineFile, LoadsAsTheLoadButtonOfTheBoxThatAcceptsIt) {
  const NamedFile& c = GetParam();
  const QString path =
      c.bytes ? WriteFile("data/named.fasta", *c.bytes) : folder.FilePath("data/missing.fasta");
  Prepare(window, c.lowercase);
  Prepare(byButton, c.lowercase);

  window.OpenFiles({path});
  buttonDialogs.ChooseOpenFile(path);
  Find<QPushButton>(byButton, c.loadedBy).click();

  EXPECT_TRUE(dialogs.shown == dialogs.Messages()) << "the command line shows no open dialog";
  EXPECT_EQ(StateOf(window, dialogs), StateOf(byButton, buttonDialogs));
}

constexpr const char* kDNA = "btLoadDNA";
constexpr const char* kRNA = "btLoadRNA";

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFile,
    ::testing::Values(NamedFile{"FASTA DNA in small letters", ">seq1 lambda\r\nacgt\r\nAC\r\n",
                                true, kDNA},
                      NamedFile{"DNA without a header", "ACGTACGT\n", true, kDNA},
                      NamedFile{"FASTA RNA", ">r1 messenger\nACGU\nUU\n", true, kRNA},
                      NamedFile{"RNA without a header", "GGCCAU", true, kRNA},
                      NamedFile{"small letters refused by both", ">s\r\nacgt\r\n", false, kDNA},
                      NamedFile{"both T and U", "ACGU\nACGT\n", true, kDNA},
                      NamedFile{"an extended code while they are refused", "ACGUN", true, kDNA},
                      NamedFile{"a header line only", ">only a header\n", true, kDNA},
                      NamedFile{"an empty file", "", true, kDNA},
                      NamedFile{"no such file", std::nullopt, true, kDNA}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

// The expected outcome stated once outright, so the comparison above is not two wrongs.
using CommandLineFiles = WindowTest;

TEST_F(CommandLineFiles, AnRnaFileFillsTheRnaBoxWithNoDnaMessageAndKeepsTheDnaField) {
  window.sDNA = "GATTACA";
  window.OpenFiles({WriteFile("data/r.fasta", ">r1 messenger\nacgu\n")});
  EXPECT_EQ(Text("edRNA"), ">r1 messenger\nACGU");
  EXPECT_EQ(Text("edDNA"), "");
  EXPECT_EQ(Caption(), "RNA: r1 messenger");
  EXPECT_EQ(window.sRNA, "ACGU");
  EXPECT_EQ(window.sDNA, "GATTACA");
  EXPECT_EQ(window.sOpenDir, (folder.Path() + "/data").toStdString());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CommandLineFiles, OfSeveralFilesTheFirstLoadsAndTheRestAreToldToBeOneTooMany) {
  const QString first = WriteFile("a.fasta", ">a\nacgu");
  window.OpenFiles({first, WriteFile("b.fasta", ">b\nACGT"), folder.FilePath("missing")});
  EXPECT_EQ(Text("edRNA"), ">a\nACGU");
  EXPECT_EQ(Caption(), "RNA: a");
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Load sequence|Several files were named. One file at a time "
                                     "can be loaded, so only the first one is.|information"});

  window.OpenFiles({WriteFile("c.fasta", "ACGT U"), first});
  EXPECT_EQ(dialogs.Messages().size(), 3U);
  EXPECT_EQ(dialogs.Messages()[1], "Data error|Invalid DNA sequence!|error")
      << "the first file's own message comes first";
  EXPECT_EQ(Text("edDNA"), "ACGT U");
}

TEST_F(CommandLineFiles, NoFilesChangeNothing) {
  Paste("edDNA", "ACGT");
  window.OpenFiles({});
  EXPECT_EQ(Text("edDNA"), "ACGT");
  EXPECT_EQ(Caption(), "Sample nucleic acids sequence");
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace helixia::testing
