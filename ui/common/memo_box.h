// The text layer's box over a QPlainTextEdit.
#pragma once

#include <QPlainTextEdit>

#include "text/text_box.h"

namespace helixia {

// Filling or clearing the box through it is the program's doing, not the user's: the
// box's modified flag is cleared afterwards.
class MemoBox final : public TextBox {
 public:
  explicit MemoBox(QPlainTextEdit& edit) : edit_(edit) {}

  std::string Text() const override;
  void Clear() override;
  void AppendLines(std::string_view lines) override;

  // Whether the user changed the text (typing, pasting, deleting, undoing) since the
  // program last filled the box or marked it unmodified.
  bool Modified() const;
  void MarkUnmodified();

 private:
  QPlainTextEdit& edit_;
};

}  // namespace helixia
