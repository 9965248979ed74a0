// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "standard_code.h"
#include "ui/dna/help_location.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

using DisplayFormat = WindowTest;

// The record of the width dialog: title, prompt, offered text and kind, joined by bars. The 72 is
// the width in force whenever a test compares with this text.
const std::string kFormatDialog =
    "Sequence format|Number of base resp. amino acid codes per line|72|input";

// An empty, negative or cancelled answer leaves the width at 72 without any message. A plus sign
// and blanks around the number are accepted, and 2147483647 is the largest value the 32-bit width
// can hold.
TEST_F(DisplayFormat, TakesZeroOrMoreAndIgnoresEmptyNegativeOrCancelledAnswers) {
  struct Case {
    std::optional<QString> answer;  // nothing: cancelled
    std::int32_t codesPerLine;
  };
  const std::vector<Case> cases = {
      {"10", 10}, {"0", 0}, {"1", 1},    {std::nullopt, 72}, {"72", 72},
      {"-5", 72}, {"", 72}, {"+12", 12}, {" 8 ", 8},         {"2147483647", 2147483647},
  };
  for (const Case& test : cases) {
    // Every case starts from 72 again. Otherwise an ignored answer would show the width of the
    // case before it, and the dialog might offer another number.
    window.iCodesPerLine = 72;
    dialogs.shown.clear();
    if (test.answer) {
      dialogs.AnswerInput(*test.answer);
    } else {
      dialogs.CancelInput();
    }
    Trigger("mSettingsDisplay");
    EXPECT_EQ(window.iCodesPerLine, test.codesPerLine)
        << test.answer.value_or("cancel").toStdString();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{kFormatDialog});
  }
}

// These answers cannot be read as a 32-bit integer, so unlike -5 they bring up an error that
// quotes them. 2147483648 is all digits but one above the largest value.
TEST_F(DisplayFormat, ATextThatIsNoIntegerGoesToTheErrorReport) {
  for (const QString& answer : {QStringLiteral("abc"), QStringLiteral("12x"),
                                QStringLiteral("2147483648"), QStringLiteral("1.5")}) {
    // Drops the dialogs of the round before, so that the comparison sees just the input dialog and
    // the error that follows it.
    dialogs.shown.clear();
    dialogs.AnswerInput(answer);
    Trigger("mSettingsDisplay");
    EXPECT_EQ(window.iCodesPerLine, 72);
    EXPECT_EQ(
        dialogs.shown,
        (std::vector<std::string>{
            kFormatDialog, "Error|\"" + answer.toStdString() +
                               "\" is not a whole number from -2147483648 to 2147483647.|error"}));
  }
}

TEST_F(DisplayFormat, TheNewWidthTakesEffectAtTheNextDisplayAndSave) {
  // 25 is no multiple of 10, so a width of 10 must give lines of 10, 10 and 5 codes.
  const std::string dna(25, 'A');
  Paste("edDNA", QString::fromStdString(">s\n" + dna));
  Click("btRevCompl");
  const std::string shown = Text("edDNA");
  EXPECT_EQ(shown, ">s\n" + std::string(25, 'T'));
  dialogs.AnswerInput("10");
  Trigger("mSettingsDisplay");
  EXPECT_EQ(Text("edDNA"), shown) << "nothing is shown again";
  // The DNA box holds 25 T by now, which transcribe to 25 U. This is the first display after the
  // change and so the first with lines of 10.
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), ">s\nUUUUUUUUUU\nUUUUUUUUUU\nUUUUU");
  const QString path = folder.FilePath("s.txt");
  dialogs.ChooseSaveFile(path);
  Click("btSaveRNA");
  // The saved text file has the same line lengths as the box but no header, and CR LF after every
  // line, the last one too.
  EXPECT_EQ(ReadFile(path), "UUUUUUUUUU\r\nUUUUUUUUUU\r\nUUUUU\r\n");

  // A width of 0 means no line breaks at all. The previous width of 10 would have split these 25
  // bases, so the single line shows that the new setting is used.
  dialogs.AnswerInput("0");
  Trigger("mSettingsDisplay");
  Click("btRevCompl");
  EXPECT_EQ(Text("edDNA"), ">s\n" + dna);
  dialogs.AnswerInput("1");
  Trigger("mSettingsDisplay");
  Click("btTranscription");
  // At width 1 every base stands on a line of its own. The DNA is back to A after the second
  // reverse complement, so the RNA is A as well.
  std::string oneBaseLines = ">s";
  for (int i = 0; i < 25; ++i) {
    oneBaseLines += "\nA";
  }
  EXPECT_EQ(Text("edRNA"), oneBaseLines);
}

using AboutBox = WindowTest;

TEST_F(AboutBox, ShowsThreeLinesAndAnEmptyOneUnderTheProductCaption) {
  Trigger("mHelpAbout");
  // The two line ends in a row after the second line make the empty line of the box.
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"About \"Helixia\"|Molecular biology:\r\n"
                                     "DNA properties, transcription and translation.\r\n\r\n"
                                     "Version 1.0, the Helixia authors, 2026|information"});
}

// The program's folder in the build tree, beside which the help pages are copied.
const QString kProgramDir = QStringLiteral(HELIXIA_PROGRAM_DIR);

// The help folder is share/helixia beside the program's folder, whatever that folder is called.
// The closing slash of "/usr/local/bin/" must not count as one more level, or the result would lie
// inside bin.
TEST(HelpLocation, TheBundledPagesLieInShareHelixiaBesideTheBinFolder) {
  const std::vector<std::pair<QString, QString>> cases = {
      {"/usr/bin", "/usr/share/helixia"},
      {"/usr/local/bin/", "/usr/local/share/helixia"},
      {"/opt/helixia/bin", "/opt/helixia/share/helixia"},
      {"/home/ann/helixia/build/release/app", "/home/ann/helixia/build/release/share/helixia"},
  };
  for (const auto& [program, help] : cases) {
    EXPECT_EQ(HelpFolder(program), help) << program.toStdString();
  }
  // The cases above compare paths only. These two checks need the pages really copied into the
  // build tree.
  EXPECT_TRUE(QFileInfo(HelpFolder(kProgramDir) + "/help.html").isFile());
  EXPECT_TRUE(QFileInfo(HelpFolder(kProgramDir) + "/learning/bio/codegen.html").isFile());
}

using HelpCommands = WindowTest;

QUrl Bundled(const char* page) {
  // cleanPath folds the ".." away, because the addresses are compared as written and an unfolded
  // path would differ from the one the window opens.
  return QUrl::fromLocalFile(
      QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/helixia/" + page));
}

TEST_F(HelpCommands, ApplicationHelpOpensHelpHtmlOfTheCurrentFolderOrElseTheBundledPage) {
  Trigger("mHelpHelp");
  QDir(folder.Path()).mkdir("help.html");  // a folder of that name is no page either
  Trigger("mHelpHelp");
  const QString own = WriteFile("sub/help.html", "<html/>");
  // Now the current folder holds a real help.html, and that page goes before the bundled one. It
  // is the third address in the list below.
  QDir::setCurrent(folder.Path() + "/sub");
  Trigger("mHelpHelp");
  QDir::setCurrent(folder.Path());
  Trigger("mHelpBiology");
  EXPECT_EQ(dialogs.opened,
            (std::vector<QUrl>{Bundled("help.html"), Bundled("help.html"), QUrl::fromLocalFile(own),
                               Bundled("learning/bio/codegen.html")}));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A bundled page read as XML, with what the checks below need.
struct Page {
  // Empty if the page could be opened and was well-formed to its end.
  QString error;
  QString text;                // all character data
  QString tableText;           // the character data of the table with id "genetic-code"
  std::vector<QString> links;  // every href and src
  // The anchors that a link beginning with "#" may name.
  std::set<QString> ids;
  std::set<QString> elements;
  bool eventAttributes = false;  // an onclick or the like
};

// Collects everything in one pass over the file. On a failure the error is set, and what was read
// up to that point stays in the page.
Page ReadPage(const QString& path) {
  Page page;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    page.error = "cannot open " + path;
    return page;
  }
  QXmlStreamReader xml(&file);
  // The number of open elements from the table inwards, 0 outside it. Table, row and cell make 3,
  // and their three end tags bring it back to 0, which ends the collecting.
  int tableDepth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      page.elements.insert(xml.name().toString());
      for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        // This is the name without its namespace prefix, so an xlink:href counts as a link too.
        const QString name = attribute.name().toString();
        if (name == "href" || name == "src") {
          page.links.push_back(attribute.value().toString());
        } else if (name == "id") {
          page.ids.insert(attribute.value().toString());
        } else if (name.startsWith("on")) {
          page.eventAttributes = true;
        }
      }
      // Inside the table every start tag counts, whatever its name, because every end tag is
      // counted down below.
      if (tableDepth > 0 ||
          (xml.name() == u"table" && xml.attributes().value("id") == u"genetic-code")) {
        ++tableDepth;
      }
    } else if (xml.isEndElement() && tableDepth > 0) {
      --tableDepth;
      // The space keeps the texts of neighbouring cells apart. Without it "Stop" and "UAG" could
      // join to "StopUAG", where the codon pattern finds no word start before UAG.
      page.tableText += ' ';
    } else if (xml.isCharacters()) {
      page.text += xml.text();
      if (tableDepth > 0) {
        page.tableText += xml.text();
      }
    }
  }
  // The loop also ends at the first error, as atEnd is then true, so only this check tells a
  // broken page from a finished one.
  if (xml.hasError()) {
    page.error = xml.errorString() + " at line " + QString::number(xml.lineNumber());
  }
  return page;
}

// Well-formed, self-contained pages: no scripts, nothing fetched from elsewhere, and every
// link leads to a bundled file or an anchor of the page.
void ExpectSelfContained(const QString& path, const Page& page) {
  const std::string name = path.toStdString();
  EXPECT_EQ(page.error, "") << name;
  EXPECT_TRUE(page.elements.contains("html") && page.elements.contains("title")) << name;
  EXPECT_FALSE(page.elements.contains("script") || page.elements.contains("iframe") ||
               page.elements.contains("object") || page.elements.contains("embed"))
      << name;
  EXPECT_FALSE(page.eventAttributes) << name;
  for (const QString& link : page.links) {
    const QUrl url(link);
    // An address such as "//host/page" has no scheme and so counts as relative, which is why the
    // host is checked as well. A failure here leaves this function but not the calling test.
    ASSERT_TRUE(url.isRelative() && url.host().isEmpty()) << name << ": " << link.toStdString();
    if (link.startsWith('#')) {
      EXPECT_TRUE(page.ids.contains(link.mid(1))) << name << ": " << link.toStdString();
    } else {
      // A relative link starts from the folder of its page. Only the path is used, so for
      // "page.html#part" the file page.html must exist.
      const QString target = QFileInfo(path).dir().filePath(url.path());
      EXPECT_TRUE(QFileInfo(target).isFile()) << name << ": " << link.toStdString();
    }
  }
}

TEST(HelpPages, ApplicationHelpIsSelfContainedAndNamesEveryCommand) {
  const QString path = HelpFolder(kProgramDir) + "/help.html";
  const Page page = ReadPage(path);
  ExpectSelfContained(path, page);
  // These must match the page letter for letter, case included, so a caption changed in the
  // program needs the same change here and in the help page.
  const std::vector<const char*> captions = {
      // the menus and their commands
      "File", "Exit", "Settings", "Allow lowercase base codes", "Allow extended base codes",
      "Initiate translation at start codon", "Terminate translation at stop codon",
      "Random sequence properties...", "Sequence display format...", "Tools",
      "Display base codes table", "Display genetic code table", "6 reading frames translation...",
      "Help", "Biology help", "Application help", "About",
      // the buttons, boxes and settings
      "Load", "Random", "Clear", "Save", "Analyze", "Transcribe", "Reverse complement", "Translate",
      "Reverse transcribe", "3-letter code", "Reading frame", "DNA sequence", "RNA sequence",
      "Polypeptide sequence", "Sequence translation report:",
      // the messages
      "Invalid DNA sequence!", "Invalid RNA sequence!", "No start codon found!",
      "File already exists. Do you want to override it?", "No FASTA header found. Save anyway?",
      "Several files were named. One file at a time can be loaded, so only the first one is."};
  // Turns each run of blanks and line breaks into one space, so a caption that the page's source
  // splits over two lines is still found.
  const QString text = page.text.simplified();
  for (const char* caption : captions) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
  }
}

TEST(HelpPages, BiologyPageIsSelfContainedAndHoldsTheWholeStandardCode) {
  const QString path = HelpFolder(kProgramDir) + "/learning/bio/codegen.html";
  const Page page = ReadPage(path);
  ExpectSelfContained(path, page);
  // Each codon of the table reads "UUU Phe (F)", or "UAA Stop".
  std::map<std::string, char> table;
  // Group 1 is the codon and group 2 the one-letter code, which stays empty for a stop. "UUU Phe
  // (F)" gives UUU and F, and "UAA Stop" gives UAA and, further down, the "_" that marks a stop in
  // the program's table.
  const QRegularExpression codon(
      QStringLiteral("\\b([ACGU]{3}) (?:[A-Z][a-z]{2} \\(([A-Z])\\)|Stop)"));
  for (const QRegularExpressionMatch& match : codon.globalMatch(page.tableText)) {
    const std::string key = match.captured(1).toStdString();
    // Checked before the entry is stored, since a second entry for a codon would silently replace
    // the first in the map.
    EXPECT_FALSE(table.contains(key)) << key << " twice";
    table[key] = match.captured(2).isEmpty() ? '_' : match.captured(2).at(0).toLatin1();
  }
  // Built from the table the program translates with. Comparing whole maps finds missing, extra
  // and wrong codons at once, whatever their order on the page.
  std::map<std::string, char> expected;
  for (const TCodonEntry& entry : StandardGeneticCode()) {
    expected[entry.Codon] = entry.AminoAcid;
  }
  EXPECT_EQ(table, expected);
  const QString text = page.text.simplified();
  for (const char* topic :
       {"AUG", "UAA", "UAG", "UGA", "IUPAC", "transcription", "reading frame", "reverse complement",
        "GC content", "molecular weight", "purine", "pyrimidine"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic), Qt::CaseInsensitive)) << topic;
  }
}

}  // namespace
}  // namespace helixia::testing
