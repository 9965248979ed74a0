// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sequence_edit.h"

#include <QEvent>
#include <QScrollBar>

#include "ui/widgets/fixed_font.h"

namespace helixia {
namespace {

constexpr int kTextMargin = 2;
constexpr int kScintillaMargins = 5;

}  // namespace

SequenceEdit::SequenceEdit(QWidget* parent) : QsciScintilla(parent) {
  // A document without a style byte per character: half the memory for a large text.
  const long document =
      SendScintilla(SCI_CREATEDOCUMENT, 0UL, static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE));
  // The component hands the document out as a number and takes it back as a pointer.
  auto* handle = reinterpret_cast<void*>(document);  // NOLINT(performance-no-int-to-ptr)
  SendScintilla(SCI_SETDOCPOINTER, 0UL, handle);
  SendScintilla(SCI_RELEASEDOCUMENT, 0UL, handle);
  setUtf8(true);
  setWrapMode(WrapNone);
  setFolding(NoFoldStyle);
  for (int margin = 0; margin < kScintillaMargins; ++margin) {
    setMarginWidth(margin, 0);
  }
  SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(kTextMargin));
  SendScintilla(SCI_SETMARGINRIGHT, 0UL, static_cast<long>(kTextMargin));
  SendScintilla(SCI_SETSCROLLWIDTH, 1L);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
  SendScintilla(SCI_SETLAYOUTCACHE, static_cast<long>(SC_CACHE_PAGE));
  // A steady caret: a blink repaints its line, and a line of millions of codes is laid out
  // afresh on every paint (the component caches no layout of so long a line).
  SendScintilla(SCI_SETCARETPERIOD, 0L);
  setEolMode(EolUnix);
  ApplyPalette();
}

void SequenceEdit::FitCodes(int codes) {
  const QByteArray line(codes, 'W');
  QFont fitting = PointSized(FixedPitchFont(8));
  for (int pixels = 9; pixels <= 24; ++pixels) {
    setFont(PointSized(FixedPitchFont(pixels)));
    if (DrawnWidth(line) > LineRoom()) {
      break;
    }
    fitting = font();
  }
  setFont(fitting);
}

QFont SequenceEdit::PointSized(QFont font) const {
  // The editor component sizes its fonts in points only.
  font.setPointSizeF(font.pixelSize() * 72.0 / logicalDpiY());
  return font;
}

int SequenceEdit::DrawnWidth(const QByteArray& text) const {
  return static_cast<int>(
      SendScintilla(SCI_TEXTWIDTH, static_cast<uintptr_t>(STYLE_DEFAULT), text.constData()));
}

int SequenceEdit::LineRoom() const {
  return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 2 * kTextMargin;
}

void SequenceEdit::changeEvent(QEvent* event) {
  QsciScintilla::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    ApplyPalette();
  }
}

// QsciScintilla's own version keeps Tab for the text, so the widget's is called past it.
bool SequenceEdit::focusNextPrevChild(bool next) {
  return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

void SequenceEdit::ApplyPalette() {
  const QPalette colours = palette();
  setPaper(colours.color(QPalette::Base));
  setColor(colours.color(QPalette::Text));
  setCaretForegroundColor(colours.color(QPalette::Text));
  setSelectionBackgroundColor(colours.color(QPalette::Highlight));
  setSelectionForegroundColor(colours.color(QPalette::HighlightedText));
}

}  // namespace helixia
