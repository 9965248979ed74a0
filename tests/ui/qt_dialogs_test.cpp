// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/qt_dialogs.h"

#include <gtest/gtest.h>

namespace helixia {
namespace {

TEST(QtFileFilter, TurnsTheDesignedFiltersIntoQtFiltersWithAllFilesForStarDotStar) {
  EXPECT_EQ(QtFileFilter("FASTA files|*.fasta;*.fas|Text files|*.txt|All files|*.*"),
            "FASTA files (*.fasta *.fas);;Text files (*.txt);;All files (*)");
  EXPECT_EQ(QtFileFilter("FASTA file|*.fasta|Text file|*.txt|Any file|*.*"),
            "FASTA file (*.fasta);;Text file (*.txt);;Any file (*)");
}

}  // namespace
}  // namespace helixia
