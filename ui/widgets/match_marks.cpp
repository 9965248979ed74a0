// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/match_marks.h"

namespace helixia {

MatchMarks::MatchMarks(SequenceEdit& box)
    : QObject(&box), screen_(box, {SequenceEdit::Mark::Match}) {}

void MatchMarks::Mark(std::shared_ptr<const BoxLayout> layout,
                      std::shared_ptr<const MotifMatches> matches) {
  matches_ = std::move(matches);
  screen_.Show(std::move(layout), [this](Span codes) {
    for (const MotifMatch& match : matches_->Overlapping(codes.begin, codes.end)) {
      screen_.MarkCodes(SequenceEdit::Mark::Match, {match.start, match.start + match.length});
    }
  });
}

void MatchMarks::Clear() {
  screen_.Clear();
  matches_.reset();
}

}  // namespace helixia
