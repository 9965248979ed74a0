// SPDX-License-Identifier: GPL-3.0-or-later
// The translated stretch marked in the RNA box.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "text/box_positions.h"
#include "ui/widgets/sequence_edit.h"

namespace helixia {

// Marks the start codon and the stop codon in their colours and shades every other
// codon between them. Only the text on screen is marked, again whenever the box is about
// to be drawn after a scroll, so a genome-sized box costs no more than a small one.
class CodonMarks : public QObject {
 public:
  explicit CodonMarks(SequenceEdit& box);

  void Mark(std::shared_ptr<const BoxLayout> layout, const TranslatedStretch& stretch);
  void Clear();

 private:
  void Refill();
  void MarkCodons(Span bases);

  SequenceEdit& box_;
  std::shared_ptr<const BoxLayout> layout_;
  TranslatedStretch stretch_;
  std::vector<Span> marked_;  // the stretches of text on screen when last marked
};

}  // namespace helixia
