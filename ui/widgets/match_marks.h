// SPDX-License-Identifier: GPL-3.0-or-later
// The matches of a motif search marked in a sequence box.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "core/motif_matches.h"
#include "text/box_positions.h"
#include "ui/widgets/screen_marks.h"

namespace helixia {

// Marks every match on screen, the parts of matches that run on from another line
// included, except the current one: it is selected, and a mark would blend with the
// selection's colour. Owned by the box.
class MatchMarks : public QObject {
 public:
  explicit MatchMarks(SequenceEdit& box);

  void Mark(std::shared_ptr<const BoxLayout> layout, std::shared_ptr<const MotifMatches> matches);
  void SetCurrent(const MotifMatch& current);
  void Clear();

 private:
  void Show();

  ScreenMarks screen_;
  std::shared_ptr<const BoxLayout> layout_;
  std::shared_ptr<const MotifMatches> matches_;
  std::optional<MotifMatch> current_;
};

}  // namespace helixia
