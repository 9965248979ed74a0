// The text layer's box over a QPlainTextEdit.
#pragma once

#include <QPlainTextEdit>

#include "text/text_box.h"

namespace helixia {

class MemoBox final : public TextBox {
 public:
  explicit MemoBox(QPlainTextEdit& edit) : edit_(edit) {}

  std::string Text() const override;
  void Clear() override;
  void AppendLines(std::string_view lines) override;

 private:
  QPlainTextEdit& edit_;
};

}  // namespace helixia
