// SPDX-License-Identifier: GPL-3.0-or-later
// Marks kept only on the part of a sequence box that is on screen.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "text/box_positions.h"
#include "ui/widgets/sequence_edit.h"

namespace helixia {

// Hands the codes of each line on screen to a marker, again whenever the box is about to
// be drawn after a scroll, so a genome-sized box costs no more than a small one. It owns
// the kinds of marks it is given and clears only those; it must not outlive the box.
class ScreenMarks : public QObject {
 public:
  // Called with the codes of one line on screen; marks them through MarkCodes.
  using Marker = std::function<void(Span shownCodes)>;

  ScreenMarks(SequenceEdit& box, std::vector<SequenceEdit::Mark> owned);

  // Marks what is on screen, and from then on what comes on screen, through the marker.
  void Show(std::shared_ptr<const BoxLayout> layout, Marker marker);
  void Clear();

  // Marks those of the codes that lie in the line the marker was handed.
  void MarkCodes(SequenceEdit::Mark mark, Span codes);

 private:
  void Refill();

  SequenceEdit& box_;
  std::vector<SequenceEdit::Mark> owned_;
  std::shared_ptr<const BoxLayout> layout_;
  Marker marker_;
  std::vector<Span> marked_;  // the stretches of text on screen when last marked
  Span line_;                 // the codes of the line being marked
};

}  // namespace helixia
