/*
 * Moves UTF-8 text in and out of the box. Both calls that change the text reset the document's
 * modified flag as their last step, because the change itself sets it.
 */
#include "ui/common/memo_box.h"

#include <QTextCursor>

namespace helixia {

std::string MemoBox::Text() const { return edit_.toPlainText().toStdString(); }

void MemoBox::Clear() {
  edit_.clear();
  MarkUnmodified();
}

void MemoBox::AppendLines(std::string_view lines) {
  const QString text = QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
  if (edit_.document()->isEmpty()) {
    // One assignment lays out millions of codes far faster than appending.
    edit_.setPlainText(text);
  } else {
    QTextCursor end(edit_.document());
    end.movePosition(QTextCursor::End);
    // The break goes before the new text: "A" then "B" gives "A\nB", without a trailing empty
    // line.
    end.insertText(QLatin1Char('\n') + text);
  }
  MarkUnmodified();
}

bool MemoBox::Modified() const { return edit_.document()->isModified(); }

void MemoBox::MarkUnmodified() { edit_.document()->setModified(false); }

}  // namespace helixia
