// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/codon_marks.h"

#include <algorithm>

namespace helixia {

// The box is the QObject parent and deletes this object along with itself.
CodonMarks::CodonMarks(SequenceEdit& box)
    : QObject(&box),
      screen_(box, {SequenceEdit::Mark::Shade, SequenceEdit::Mark::StartCodon,
                    SequenceEdit::Mark::StopCodon}) {}

void CodonMarks::Mark(std::shared_ptr<const BoxLayout> layout, const TranslatedStretch& stretch) {
  stretch_ = stretch;
  // The callback reads stretch_ through this, so the new stretch is stored before Show gets it.
  screen_.Show(std::move(layout), [this](Span bases) { MarkCodons(bases); });
}

void CodonMarks::Clear() { screen_.Clear(); }

// Marks the codons, or the parts of them, among the bases of one line on screen.
void CodonMarks::MarkCodons(Span bases) {
  // Done ahead of the early return below, so a line that holds no base of codons still gets its
  // stop codon marked.
  if (stretch_.stopCodon) {
    screen_.MarkCodes(SequenceEdit::Mark::StopCodon, *stretch_.stopCodon);
  }
  const Span& codons = stretch_.codons;
  const std::size_t begin = std::max(bases.begin, codons.begin);
  const std::size_t end = std::min(bases.end, codons.end);
  if (end <= begin) {
    return;
  }
  // Codons are counted from the start of the stretch, which keeps the shading in step across
  // lines. With codons.begin 4 and a line from 60, (60 - 4) / 3 gives codon 18, bases 58 to 60, so
  // a codon split between lines is included.
  for (std::size_t codon = (begin - codons.begin) / 3; codons.begin + 3 * codon < end; ++codon) {
    const Span codonBases{codons.begin + 3 * codon, codons.begin + 3 * codon + 3};
    if (codon == 0 && stretch_.startCodon) {
      screen_.MarkCodes(SequenceEdit::Mark::StartCodon, codonBases);
    } else if (codon % 2 == 1) {
      // Odd codons are shaded; codon 0 stays plain when there is no start codon.
      screen_.MarkCodes(SequenceEdit::Mark::Shade, codonBases);
    }
  }
}

}  // namespace helixia
