// SPDX-License-Identifier: GPL-3.0-or-later
// The text layer's box over a sequence box widget.
#pragma once

#include "text/text_box.h"
#include "ui/widgets/sequence_edit.h"

namespace helixia {

// Reads hand out the widget's own bytes; fills set its text in one step without undo
// history. Filling or clearing through it is the program's doing, not the user's: the
// box's modified flag is cleared afterwards.
class SequenceBox final : public TextBox {
 public:
  explicit SequenceBox(SequenceEdit& edit) : edit_(edit) {}

  std::string_view Text() const override;
  void Clear() override;
  void AppendLines(std::string_view lines) override;

  // Whether the user changed the text (typing, pasting, deleting, undoing) since the
  // program last filled the box or marked it unmodified.
  bool Modified() const;
  void MarkUnmodified();

 private:
  SequenceEdit& edit_;
};

}  // namespace helixia
