// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sequence_accessible.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

#include "ui/widgets/sequence_box.h"
#include "ui/widgets/sequence_edit.h"

namespace helixia {
namespace {

// Answers assistive technology's questions about a sequence box by translating between UTF-16
// offsets, which callers use, and byte positions, which the Scintilla component uses. PositionOf
// and OffsetOf make the two conversions from one set of counts, renewed when the box's text
// version has moved. The before, at and after queries rest on UnitAt, which takes line limits from
// the component and word or sentence limits from Qt's boundary finder. The three editing calls
// leave a read-only box untouched. A factory, registered once, is how Qt obtains these objects.
QAccessibleInterface* SequenceAccessibleFactory(const QString& className, QObject* object) {
  auto* edit = qobject_cast<SequenceEdit*>(object);
  // Qt offers the class names from the object's own class up through its bases, so an object of a
  // subclass is still served when the name SequenceEdit comes round.
  if (edit == nullptr || className != QLatin1String(SequenceEdit::staticMetaObject.className())) {
    return nullptr;
  }
  return new SequenceAccessible(*edit);
}

std::optional<QTextBoundaryFinder::BoundaryType> FinderType(QAccessible::TextBoundaryType type) {
  switch (type) {
    case QAccessible::WordBoundary:
      return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
      return QTextBoundaryFinder::Sentence;
    default:
      return std::nullopt;
  }
}

}  // namespace

SequenceAccessible::SequenceAccessible(SequenceEdit& edit)
    : QAccessibleWidget(&edit, QAccessible::EditableText) {}

// The constructor accepts nothing but a SequenceEdit, so the downcast needs no check. The widget
// must still exist: widget() is null once it is destroyed.
SequenceEdit& SequenceAccessible::Edit() const { return static_cast<SequenceEdit&>(*widget()); }

// Each text interface is a separate base with its own address inside the object. The casts must
// come before the conversion to void*, or the caller would read the wrong base.
void* SequenceAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State SequenceAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const bool readOnly = Edit().isReadOnly();
  state.editable = !readOnly;
  state.readOnly = readOnly;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

const Utf16Offsets& SequenceAccessible::Offsets(std::string_view text) const {
  const std::uint64_t version = Edit().TextVersion();
  // Only versions are compared, so the argument must be the box's present text. The empty optional
  // forces the first count, whatever number the version starts from.
  if (!countedVersion_ || *countedVersion_ != version) {
    offsets_.Count(text);
    countedVersion_ = version;
  }
  return offsets_;
}

std::int64_t SequenceAccessible::PositionOf(int offset) const {
  // The temporary adapter only reads, so its destructor puts nothing back and announces no change.
  // The view points into the widget's own buffer and so outlives the adapter, until the text
  // changes.
  const std::string_view text = SequenceBox(Edit()).Text();
  return Offsets(text).PositionOf(text, offset);
}

int SequenceAccessible::OffsetOf(std::int64_t position) const {
  const std::string_view text = SequenceBox(Edit()).Text();
  return static_cast<int>(Offsets(text).OffsetOf(text, position));
}

int SequenceAccessible::characterCount() const {
  return static_cast<int>(Offsets(SequenceBox(Edit()).Text()).Total());
}

QString SequenceAccessible::text(int startOffset, int endOffset) const {
  const std::int64_t start = PositionOf(startOffset);
  const std::int64_t end = PositionOf(endOffset);
  if (end <= start) {
    return {};
  }
  // SCI_GETTEXTRANGE writes a terminating null after the text, hence the extra byte: positions 3
  // to 7 need a buffer of 5, of which 4 are decoded.
  QByteArray bytes(static_cast<qsizetype>(end - start + 1), '\0');
  Edit().SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, static_cast<long>(start),
                       static_cast<long>(end), bytes.data());
  return QString::fromUtf8(bytes.constData(), static_cast<qsizetype>(end - start));
}

void SequenceAccessible::UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start,
                                int* end) const {
  const SequenceEdit& edit = Edit();
  const int count = characterCount();
  offset = std::clamp(offset, 0, count);
  if (boundaryType == QAccessible::NoBoundary) {
    *start = 0;
    *end = count;
    return;
  }
  // A character can take two UTF-16 units, so its end comes from the component's next position,
  // not from offset + 1. At the end of the text the unit is empty.
  if (boundaryType == QAccessible::CharBoundary) {
    *start = offset;
    *end = offset == count
               ? offset
               : OffsetOf(edit.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER,
                                             static_cast<unsigned long>(PositionOf(offset))));
    return;
  }
  // In "ACG\nTTA", offset 3, the line break, belongs to the first line and gives 0 to 4; offset 5
  // gives 4 to 7.
  const long line = edit.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                       static_cast<unsigned long>(PositionOf(offset)));
  *start = OffsetOf(edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                       static_cast<unsigned long>(line)));
  // The line with its line break: where the next line begins, or the end of the text.
  const long nextLine = edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                           static_cast<unsigned long>(line + 1));
  *end = nextLine < 0 ? count : OffsetOf(nextLine);
  const std::optional<QTextBoundaryFinder::BoundaryType> finderType = FinderType(boundaryType);
  if (!finderType) {
    return;  // a line or a paragraph: the line with its line break
  }
  // The finder counts from the start of the line, so this is kept before *start is overwritten.
  // For "AC GT\n" starting at 10, offset 14 is index 4; the boundaries around it are 3 and 5,
  // giving 13 to 15.
  const int lineStart = *start;
  QTextBoundaryFinder finder(*finderType, text(lineStart, *end));
  finder.setPosition(offset - lineStart);
  // An offset already on a boundary begins its own unit, and stepping back would pick the one
  // before. When no boundary is found the position is -1, which the max below turns into the
  // line's start.
  if (!finder.isAtBoundary()) {
    finder.toPreviousBoundary();
  }
  *start = lineStart + static_cast<int>(std::max<qsizetype>(finder.position(), 0));
  const qsizetype next = finder.toNextBoundary();
  // With no boundary further on, *end keeps the end of the line found above.
  if (next >= 0) {
    *end = lineStart + static_cast<int>(next);
  }
}

QString SequenceAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  UnitAt(offset, boundaryType, startOffset, endOffset);
  return text(*startOffset, *endOffset);
}

QString SequenceAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
  UnitAt(offset, boundaryType, startOffset, endOffset);
  // Only the start of the current unit matters here: the offset just before it lies in the
  // previous unit, which for words may be the space between two of them.
  if (*startOffset == 0) {
    *endOffset = 0;
    return {};
  }
  return textAtOffset(*startOffset - 1, boundaryType, startOffset, endOffset);
}

QString SequenceAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  UnitAt(offset, boundaryType, startOffset, endOffset);
  // The end is exclusive, so it is also the first offset of the next unit; at the end of the text
  // there is none.
  if (*endOffset >= characterCount()) {
    *startOffset = *endOffset;
    return {};
  }
  return textAtOffset(*endOffset, boundaryType, startOffset, endOffset);
}

void SequenceAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  if (selectionIndex != 0 || selectionCount() == 0) {
    return;
  }
  *startOffset = OffsetOf(Edit().SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  *endOffset = OffsetOf(Edit().SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
}

int SequenceAccessible::selectionCount() const {
  const SequenceEdit& edit = Edit();
  return edit.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) ==
                 edit.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)
             ? 0
             : 1;
}

// One selection is all that is offered, so adding one replaces whatever was selected.
void SequenceAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void SequenceAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    // Collapses the selection onto the caret, which stays where it is.
    Edit().SendScintilla(
        QsciScintillaBase::SCI_SETEMPTYSELECTION,
        static_cast<unsigned long>(Edit().SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
  }
}

void SequenceAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    // The first position becomes the anchor and the second the caret, so offsets 9 and 4 select
    // the same text as 4 and 9 but leave the caret at 4.
    Edit().SendScintilla(QsciScintillaBase::SCI_SETSEL,
                         static_cast<unsigned long>(PositionOf(startOffset)),
                         static_cast<long>(PositionOf(endOffset)));
  }
}

int SequenceAccessible::cursorPosition() const {
  return OffsetOf(Edit().SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void SequenceAccessible::setCursorPosition(int position) {
  Edit().SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                       static_cast<unsigned long>(PositionOf(position)));
}

QRect SequenceAccessible::characterRect(int offset) const {
  const SequenceEdit& edit = Edit();
  const auto position = static_cast<unsigned long>(PositionOf(offset));
  const long x = edit.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                    static_cast<long>(position));
  const long y = edit.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL,
                                    static_cast<long>(position));
  const long line = edit.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
  const long height =
      edit.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
  const long after = edit.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, position);
  const long afterX = edit.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, after);
  // After the last character of a line the next position is on the line below, back at the left,
  // and at the end of the text it is the same position. Neither gives a width, so the average one
  // stands in; x of 40 and 48 give 8.
  const int width =
      afterX > x ? static_cast<int>(afterX - x) : edit.fontMetrics().averageCharWidth();
  return {edit.viewport()->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))),
          QSize(width, static_cast<int>(height))};
}

int SequenceAccessible::offsetAtPoint(const QPoint& point) const {
  const SequenceEdit& edit = Edit();
  const QPoint local = edit.viewport()->mapFromGlobal(point);
  const long position =
      edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                         static_cast<unsigned long>(local.x()), static_cast<long>(local.y()));
  // The component answers -1 when no character is close to the point, and that is passed on
  // unconverted as Qt's sign for no offset.
  return position < 0 ? -1 : OffsetOf(position);
}

void SequenceAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // The component takes the less important end first: when the range is too large for the view,
  // its start is favoured.
  Edit().SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE,
                       static_cast<unsigned long>(PositionOf(endIndex)),
                       static_cast<long>(PositionOf(startIndex)));
}

QString SequenceAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One plain text throughout: no attributes, the same everywhere.
  Q_UNUSED(offset);
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void SequenceAccessible::deleteText(int startOffset, int endOffset) {
  if (Edit().isReadOnly()) {
    return;
  }
  const std::int64_t start = PositionOf(startOffset);
  // The component wants a length in bytes, so both offsets are converted before subtracting: one
  // two-byte character is one offset but a length of 2. Unlike fills through SequenceBox, these
  // edits leave undo collection on and count as changes to the text.
  Edit().SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(start),
                       static_cast<long>(PositionOf(endOffset) - start));
}

void SequenceAccessible::insertText(int offset, const QString& text) {
  if (Edit().isReadOnly()) {
    return;
  }
  const QByteArray bytes = text.toUtf8();
  // This message takes no length; it reads up to the null that QByteArray keeps after its data.
  Edit().SendScintilla(QsciScintillaBase::SCI_INSERTTEXT,
                       static_cast<uintptr_t>(PositionOf(offset)), bytes.constData());
}

void SequenceAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  if (Edit().isReadOnly()) {
    return;
  }
  const QByteArray bytes = text.toUtf8();
  // The replacement acts on whatever target is current, so the range must be set first. Here the
  // length is passed in bytes, and an empty text simply removes the range.
  Edit().SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE,
                       static_cast<unsigned long>(PositionOf(startOffset)),
                       static_cast<long>(PositionOf(endOffset)));
  Edit().SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                       bytes.constData());
}

void InstallSequenceAccessible() {
  // Every SequenceEdit constructor calls this; the static's initializer runs on the first call
  // only, so the factory is registered once.
  static const bool installed = [] {
    QAccessible::installFactory(&SequenceAccessibleFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace helixia
