// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_text_box.h"

#include <gtest/gtest.h>

#include "text/sequence_display.h"

namespace helixia {
namespace {

// Checks that a file box ends each line in CR LF, the last one included, whether blocks come
// through DisplaySequence or lines through AppendLines. An uncleared box keeps its earlier lines.
TEST(FileTextBox, BlocksShownIntoItAreFileLinesEachEndedByCrLf) {
  FileTextBox box;
  box.Reserve(64);
  DisplaySequence(box, ">a", "ACGTACGTAC", 4, true);
  DisplaySequence(box, "", "MA", 0, false);
  DisplaySequence(box, ">c", "W", 4, false);
  EXPECT_EQ(box.Text(), ">a\r\nACGT\r\nACGT\r\nAC\r\n\r\nMA\r\n\r\n>c\r\nW\r\n");
  DisplaySequence(box, ">d", "GG", 72, true);
  EXPECT_EQ(box.Text(), ">d\r\nGG\r\n") << "clearing first replaces every earlier line";
}

TEST(FileTextBox, EmptyLinesAndAnEmptyBoxKeepTheirShape) {
  FileTextBox box;
  box.AppendLines("");
  EXPECT_EQ(box.Text(), "") << "a box without lines has no bytes";
  box.AppendLines("x");
  box.AppendLines("");
  // Two line feeds make three lines, empty, "y" and empty, each with its own CR LF.
  box.AppendLines("\ny\n");
  EXPECT_EQ(box.Text(), "x\r\n\r\n\r\ny\r\n\r\n");
  box.Clear();
  EXPECT_EQ(box.Text(), "");
}

}  // namespace
}  // namespace helixia
