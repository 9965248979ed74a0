// SPDX-License-Identifier: GPL-3.0-or-later
// The text layer's box over a sequence box widget.
#pragma once

#include <optional>

#include "text/text_box.h"
#include "ui/widgets/sequence_edit.h"

namespace helixia {

// Reads hand out the widget's own bytes; fills go into it without undo history. Filling
// or clearing through it is the program's doing, not the user's, and ends when the
// adapter goes: the box's modified flag is then cleared, the text shown from its start,
// and assistive technology told once that the text changed, without a copy of it (a
// screen reader asks for what it reads).
class SequenceBox final : public TextBox {
 public:
  explicit SequenceBox(SequenceEdit& edit) : edit_(edit) {}
  ~SequenceBox() override;
  SequenceBox(const SequenceBox&) = delete;
  SequenceBox& operator=(const SequenceBox&) = delete;

  std::string_view Text() const override;
  void Clear() override;
  void MakeRoom(std::size_t codes, std::size_t lines) override;
  void AppendLines(std::string_view lines) override;

  // Whether the user changed the text (typing, pasting, deleting, undoing) since the
  // program last filled the box or marked it unmodified.
  bool Modified() const;
  void MarkUnmodified();

 private:
  // What a program write changes in the widget, to be put back when it ends.
  struct WriteState {
    bool readOnly = false;
    long eventMask = 0;
  };

  void BeginWrite();

  SequenceEdit& edit_;
  std::optional<WriteState> write_;
};

}  // namespace helixia
