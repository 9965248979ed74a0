// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sequence_box.h"

namespace helixia {

SequenceBox::~SequenceBox() {
  if (!write_) {
    return;
  }
  // The new text is shown from its start, as a fresh box would; the scroll width
  // shrinks back to what the lines need.
  edit_.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1L);
  edit_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0L);
  edit_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, write_->eventMask);
  edit_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
  edit_.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
  edit_.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
  edit_.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, write_->readOnly ? 1L : 0L);
  edit_.TextRewritten();
}

void SequenceBox::BeginWrite() {
  if (write_) {
    return;
  }
  write_ =
      WriteState{edit_.isReadOnly(), edit_.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK)};
  edit_.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0L);
  edit_.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
  // The component's own change notices carry a UTF-16 copy of every piece written, for
  // assistive technology; the adapter tells of the change itself when it is done.
  edit_.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
}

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
  BeginWrite();
  edit_.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
}

void SequenceBox::MakeRoom(std::size_t codes, std::size_t lines) {
  // The whole text in one allocation, rather than one larger copy after another.
  const auto length =
      static_cast<std::size_t>(edit_.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  edit_.SendScintilla(QsciScintillaBase::SCI_ALLOCATE,
                      static_cast<uintptr_t>(length + codes + lines + 1));
}

void SequenceBox::AppendLines(std::string_view lines) {
  BeginWrite();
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
