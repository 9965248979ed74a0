// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sequence_box.h"

#include <QAccessible>

namespace helixia {
namespace {

// Lifts a box's read-only state while the program fills it; only the user is kept out.
class ProgramWrite {
 public:
  explicit ProgramWrite(SequenceEdit& edit)
      : edit_(edit),
        readOnly_(edit.isReadOnly()),
        eventMask_(edit.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK)) {
    edit_.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0L);
    edit_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    // Without a screen reader nobody needs to hear of the change, and its notice would
    // carry a UTF-16 copy of the whole text.
    if (!QAccessible::isActive()) {
      edit_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
    }
  }
  ~ProgramWrite() {
    // The new text is shown from its start, as a fresh box would; the scroll width
    // shrinks back to what the lines need.
    edit_.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1L);
    edit_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
    edit_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, eventMask_);
    edit_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
    edit_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    edit_.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    edit_.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, readOnly_ ? 1L : 0L);
    edit_.NoteProgramFill();
  }
  ProgramWrite(const ProgramWrite&) = delete;
  ProgramWrite& operator=(const ProgramWrite&) = delete;

 private:
  SequenceEdit& edit_;
  bool readOnly_;
  long eventMask_;
};

}  // namespace

std::string_view SequenceBox::Text() const {
  const auto length =
      static_cast<std::size_t>(edit_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  if (length == 0) {
    return {};
  }
  // The buffer itself, its gap moved to the end: valid until the text changes.
  const auto* bytes = static_cast<const char*>(
      edit_.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return {bytes, length};
}

void SequenceBox::Clear() {
  const ProgramWrite write(edit_);
  edit_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
}

void SequenceBox::AppendLines(std::string_view lines) {
  const ProgramWrite write(edit_);
  if (edit_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) > 0) {
    edit_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t{1}, "\n");
  }
  edit_.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(lines.size()),
                      lines.data());
}

bool SequenceBox::Modified() const {
  return edit_.SendScintilla(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void SequenceBox::MarkUnmodified() { edit_.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT); }

}  // namespace helixia
