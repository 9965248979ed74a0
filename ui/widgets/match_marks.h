// SPDX-License-Identifier: GPL-3.0-or-later
// The matches of a motif search marked in a sequence box.
#pragma once

#include <QObject>
#include <memory>

#include "core/motif_matches.h"
#include "text/box_positions.h"
#include "ui/widgets/screen_marks.h"

namespace helixia {

// Marks every match on screen, the parts of matches that run on from another line
// included. Owned by the box.
class MatchMarks : public QObject {
 public:
  explicit MatchMarks(SequenceEdit& box);

  void Mark(std::shared_ptr<const BoxLayout> layout, std::shared_ptr<const MotifMatches> matches);
  void Clear();

 private:
  ScreenMarks screen_;
  std::shared_ptr<const MotifMatches> matches_;
};

}  // namespace helixia
