// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/save_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace helixia {
namespace {

// Checks which folder a save dialog opens in, given the open folder, the save folder and the
// program's working folder. A save folder already chosen wins. Otherwise the open folder is taken,
// except that the samples folder itself gives way to its neighbour "sequences". The helpers that
// build the samples path and cut a file name off its path are checked as well.
struct FolderCase {
  const char* name;
  std::string openFolder;
  std::string saveFolder;
  std::string dialogFolder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class SaveDialogFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SaveDialogFolderTest, ChoosesTheFolderTheDialogOpensIn) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(SaveDialogFolder(c.openFolder, c.saveFolder, "/home/ann/work"), c.dialogFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDialogFolderTest,
    ::testing::Values(FolderCase{"nothing loaded: sequences", "/home/ann/work/samples", "",
                                 "/home/ann/work/sequences"},
                      FolderCase{"loaded elsewhere: that folder", "/data/genomes", "",
                                 "/data/genomes"},
                      FolderCase{"a folder below samples is elsewhere", "/home/ann/work/samples/x",
                                 "", "/home/ann/work/samples/x"},
                      FolderCase{"comparison is case-sensitive", "/home/ann/work/Samples", "",
                                 "/home/ann/work/Samples"},
                      FolderCase{"once chosen the save folder stays", "/data/genomes",
                                 "/home/ann/out", "/home/ann/out"},
                      FolderCase{"backslashes become separators", "C:\\data\\x", "", "C:/data/x"}));

TEST(SaveFolder, ComparesTheOpenFolderWithTheSamplesFolderInSystemSeparators) {
  EXPECT_EQ(SaveDialogFolder("/home/ann/work/samples", "", "/home/ann\\work"),
            "/home/ann/work/sequences");
  // The open folder is compared as it stands, before its backslashes are changed, so it does not
  // match the samples folder here and is returned itself with its separators converted.
  EXPECT_EQ(SaveDialogFolder("/home/ann\\work/samples", "", "/home/ann\\work"),
            "/home/ann/work/samples");
}

TEST(SaveFolder, SamplesFolderAndFolderOfAFile) {
  EXPECT_EQ(SamplesFolder("/home/ann/work"), "/home/ann/work/samples");
  EXPECT_EQ(FolderOfFile("/home/ann/out/s.fasta"), "/home/ann/out");
  // A file in the root keeps the slash, since cutting it would leave no folder.
  EXPECT_EQ(FolderOfFile("/s.fasta"), "/");
  EXPECT_EQ(FolderOfFile("s.fasta"), "");
}

}  // namespace
}  // namespace helixia
