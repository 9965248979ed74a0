// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/codon_marks.h"

#include <algorithm>

namespace helixia {

CodonMarks::CodonMarks(SequenceEdit& box) : QObject(&box), box_(box) {
  connect(&box, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
    if (layout_ != nullptr) {
      Refill();
    }
  });
}

void CodonMarks::Mark(std::shared_ptr<const BoxLayout> layout, const TranslatedStretch& stretch) {
  Clear();
  layout_ = std::move(layout);
  stretch_ = stretch;
  Refill();
}

void CodonMarks::Clear() {
  box_.ClearMarks();
  marked_.clear();
  layout_.reset();
}

void CodonMarks::Refill() {
  std::vector<Span> visible = box_.VisibleText();
  if (visible == marked_) {
    return;
  }
  box_.ClearMarks();
  marked_ = std::move(visible);
  for (const Span text : marked_) {
    MarkCodons({layout_->CodesBefore(text.begin), layout_->CodesBefore(text.end)});
  }
}

// Marks the codons, or the parts of them, among the bases of one line on screen.
void CodonMarks::MarkCodons(Span bases) {
  const auto markPart = [this, bases](SequenceEdit::Mark mark, Span codon) {
    const Span part{std::max(codon.begin, bases.begin), std::min(codon.end, bases.end)};
    if (!part.Empty()) {
      box_.SetMark(mark, layout_->TextOf(part));
    }
  };
  if (stretch_.stopCodon) {
    markPart(SequenceEdit::Mark::StopCodon, *stretch_.stopCodon);
  }
  const Span& codons = stretch_.codons;
  const std::size_t begin = std::max(bases.begin, codons.begin);
  const std::size_t end = std::min(bases.end, codons.end);
  if (end <= begin) {
    return;
  }
  for (std::size_t codon = (begin - codons.begin) / 3; codons.begin + 3 * codon < end; ++codon) {
    const Span codonBases{codons.begin + 3 * codon, codons.begin + 3 * codon + 3};
    if (codon == 0 && stretch_.startCodon) {
      markPart(SequenceEdit::Mark::StartCodon, codonBases);
    } else if (codon % 2 == 1) {
      markPart(SequenceEdit::Mark::Shade, codonBases);
    }
  }
}

}  // namespace helixia
