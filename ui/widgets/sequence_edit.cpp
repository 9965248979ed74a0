// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sequence_edit.h"

#include <QAccessible>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>

#include "ui/widgets/fixed_font.h"
#include "ui/widgets/sequence_accessible.h"

namespace helixia {
namespace {

constexpr int kTextMargin = 2;
constexpr int kScintillaMargins = 5;

// The indicators of the marks, in the range kept for the component's users.
constexpr int kFirstMark = QsciScintillaBase::INDIC_CONTAINER;

// A mark's colour over the palette's base: darker hues on a light base, lighter ones on
// a dark base, so the codes drawn over it stay readable.
QColor MarkColour(SequenceEdit::Mark mark, const QPalette& colours) {
  const bool dark = colours.color(QPalette::Base).lightness() < 128;
  switch (mark) {
    case SequenceEdit::Mark::StartCodon:
      return dark ? QColor(0x5f, 0xd0, 0x6a) : QColor(0x1e, 0x9e, 0x3a);
    case SequenceEdit::Mark::StopCodon:
      return dark ? QColor(0xff, 0x70, 0x70) : QColor(0xd0, 0x20, 0x20);
    case SequenceEdit::Mark::Match:
      return dark ? QColor(0xff, 0xd0, 0x40) : QColor(0xf0, 0xa0, 0x00);
    case SequenceEdit::Mark::Shade:
      break;
  }
  return colours.color(QPalette::Text);
}

// How much of a mark's colour covers the base: a shade is faint, a codon stands out.
int MarkAlpha(SequenceEdit::Mark mark) { return mark == SequenceEdit::Mark::Shade ? 40 : 90; }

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
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int modification) {
    if ((modification & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0) {
      ++textVersion_;
    }
  });
  InstallSequenceAccessible();
  ApplyPalette();
  connect(this, &QsciScintilla::textChanged, this, &SequenceEdit::contentChanged);
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
    if ((updated & (SC_UPDATE_SELECTION | SC_UPDATE_CONTENT)) != 0) {
      emit positionChanged();
    }
  });
}

void SequenceEdit::TextRewritten() {
  ++textVersion_;
  emit contentChanged();
  // The text is not handed over: a screen reader asks for what it reads.
  QAccessibleTextUpdateEvent changed(this, 0, QString(), QString());
  QAccessible::updateAccessibility(&changed);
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

Span SequenceEdit::Selection() const {
  return {static_cast<std::size_t>(SendScintilla(SCI_GETSELECTIONSTART)),
          static_cast<std::size_t>(SendScintilla(SCI_GETSELECTIONEND))};
}

void SequenceEdit::ShowSelection(Span text) {
  SendScintilla(SCI_SETSEL, static_cast<unsigned long>(text.begin), static_cast<long>(text.end));
  ScrollToShow(text);
}

// The component scrolls only as far as the caret, at the selection's end: a selection that
// runs on from the line above, or far along a line, would keep its start out of view.
void SequenceEdit::ScrollToShow(Span text) {
  const auto lineOf = [this](std::size_t position) {
    return SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  };
  const long firstLine = lineOf(text.begin);
  const long lastLine = lineOf(text.end);
  const long top = SendScintilla(SCI_GETFIRSTVISIBLELINE);
  const long lines = std::max(1L, SendScintilla(SCI_LINESONSCREEN));
  if (firstLine < top || lastLine >= top + lines) {
    // The whole selection when it fits, coming from the side it lies on; else its start.
    const bool fits = lastLine - firstLine < lines;
    const long shownTop = fits && firstLine >= top ? lastLine - lines + 1 : firstLine;
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(shownTop));
  }
  // Along the line: its first code, and as much of it as fits, with room before it.
  const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(firstLine));
  const long partEnd = std::min(static_cast<long>(text.end), lineEnd);
  const long x = SendScintilla(SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(text.begin));
  const long width = viewport()->width();
  const long partWidth = (partEnd - static_cast<long>(text.begin)) * DrawnWidth("A");
  if (x < 0 || x + partWidth > width) {
    const long offset = SendScintilla(SCI_GETXOFFSET) + x - std::max(0L, (width - partWidth) / 3);
    SendScintilla(SCI_SETXOFFSET, static_cast<unsigned long>(std::max(0L, offset)));
  }
}

void SequenceEdit::ClearSelection() {
  SendScintilla(SCI_SETEMPTYSELECTION,
                static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
}

std::string SequenceEdit::TextAt(Span text) const {
  std::string bytes(text.Size() + 1, '\0');
  SendScintilla(SCI_GETTEXTRANGE, static_cast<long>(text.begin), static_cast<long>(text.end),
                bytes.data());
  bytes.pop_back();
  return bytes;
}

std::vector<Span> SequenceEdit::VisibleText() const {
  const long advance = std::max(1, DrawnWidth("A"));
  const long firstColumn = std::max(0L, SendScintilla(SCI_GETXOFFSET) / advance - 1);
  const long columns = viewport()->width() / advance + 3;
  const long firstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
  const long lastLine =
      std::min(firstLine + SendScintilla(SCI_LINESONSCREEN) + 1, SendScintilla(SCI_GETLINECOUNT));
  std::vector<Span> visible;
  for (long line = firstLine; line < lastLine; ++line) {
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    visible.push_back({static_cast<std::size_t>(std::min(start + firstColumn, end)),
                       static_cast<std::size_t>(std::min(start + firstColumn + columns, end))});
  }
  return visible;
}

int SequenceEdit::IndicatorOf(Mark mark) { return kFirstMark + static_cast<int>(mark); }

void SequenceEdit::SetMark(Mark mark, Span text) {
  SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(IndicatorOf(mark)));
  SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(text.begin),
                static_cast<long>(text.Size()));
}

void SequenceEdit::ClearMarks(std::span<const Mark> marks) {
  for (const Mark mark : marks) {
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(IndicatorOf(mark)));
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
  }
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
  DefineMarks();
}

void SequenceEdit::DefineMarks() {
  const QPalette colours = palette();
  for (const Mark mark : {Mark::Shade, Mark::StartCodon, Mark::StopCodon, Mark::Match}) {
    const auto indicator = static_cast<unsigned long>(IndicatorOf(mark));
    SendScintilla(SCI_INDICSETSTYLE, indicator, static_cast<long>(INDIC_STRAIGHTBOX));
    SendScintilla(SCI_INDICSETFORE, indicator, MarkColour(mark, colours));
    SendScintilla(SCI_INDICSETALPHA, indicator, static_cast<long>(MarkAlpha(mark)));
    SendScintilla(SCI_INDICSETOUTLINEALPHA, indicator, static_cast<long>(MarkAlpha(mark)));
    SendScintilla(SCI_INDICSETUNDER, indicator, 1L);
  }
}

}  // namespace helixia
