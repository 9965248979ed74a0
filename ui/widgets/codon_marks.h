// SPDX-License-Identifier: GPL-3.0-or-later
// The translated stretch marked in the RNA box.
#pragma once

#include <QObject>
#include <memory>

#include "text/box_positions.h"
#include "ui/widgets/screen_marks.h"

namespace helixia {

// Marks the start codon and the stop codon in their colours and shades every other
// codon between them, on screen only. Owned by the box.
class CodonMarks : public QObject {
 public:
  explicit CodonMarks(SequenceEdit& box);

  void Mark(std::shared_ptr<const BoxLayout> layout, const TranslatedStretch& stretch);
  void Clear();

 private:
  void MarkCodons(Span bases);

  ScreenMarks screen_;
  TranslatedStretch stretch_;
};

}  // namespace helixia
