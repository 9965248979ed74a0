// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/match_marks.h"

namespace helixia {

// Keeps a layout and its matches, and redraws the marks through screen_ whenever the matches or
// the current one change. Mark forgets the current match, so SetCurrent comes after it.
MatchMarks::MatchMarks(SequenceEdit& box)
    : QObject(&box), screen_(box, {SequenceEdit::Mark::Match}) {}

void MatchMarks::Mark(std::shared_ptr<const BoxLayout> layout,
                      std::shared_ptr<const MotifMatches> matches) {
  layout_ = std::move(layout);
  matches_ = std::move(matches);
  current_.reset();
  Show();
}

void MatchMarks::SetCurrent(const MotifMatch& current) {
  current_ = current;
  Show();
}

void MatchMarks::Show() {
  screen_.Show(layout_, [this](Span codes) {
    for (const MotifMatch& match : matches_->Overlapping(codes.begin, codes.end)) {
      // With no current match the comparison holds for every match, so none is left out.
      if (match != current_) {
        screen_.MarkCodes(SequenceEdit::Mark::Match, {match.start, match.start + match.length});
      }
    }
  });
}

void MatchMarks::Clear() {
  screen_.Clear();
  layout_.reset();
  matches_.reset();
  current_.reset();
}

}  // namespace helixia
