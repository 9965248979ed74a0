// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/screen_marks.h"

#include <algorithm>

namespace helixia {

// Keeps marks only where they can be seen: once Show has supplied a layout and marker, each update
// notice from the box compares its visible spans with those last marked, and a difference clears
// the owned marks and runs the marker once per visible line.
ScreenMarks::ScreenMarks(SequenceEdit& box, std::vector<SequenceEdit::Mark> owned)
    : box_(box), owned_(std::move(owned)) {
  connect(&box, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
    if (layout_ != nullptr) {
      Refill();
    }
  });
}

void ScreenMarks::Show(std::shared_ptr<const BoxLayout> layout, Marker marker) {
  // Emptying marked_ makes Refill see a difference while any line is visible, so a new marker runs
  // even without a scroll.
  Clear();
  layout_ = std::move(layout);
  marker_ = std::move(marker);
  Refill();
}

void ScreenMarks::Clear() {
  box_.ClearMarks(owned_);
  marked_.clear();
  layout_.reset();
  marker_ = nullptr;
}

void ScreenMarks::MarkCodes(SequenceEdit::Mark mark, Span codes) {
  const Span part{std::max(codes.begin, line_.begin), std::min(codes.end, line_.end)};
  if (!part.Empty()) {
    box_.SetMark(mark, layout_->TextOf(part));
  }
}

void ScreenMarks::Refill() {
  std::vector<Span> visible = box_.VisibleText();
  if (visible == marked_) {
    return;
  }
  box_.ClearMarks(owned_);
  marked_ = std::move(visible);
  for (const Span text : marked_) {
    line_ = {layout_->CodesBefore(text.begin), layout_->CodesBefore(text.end)};
    marker_(line_);
  }
}

}  // namespace helixia
