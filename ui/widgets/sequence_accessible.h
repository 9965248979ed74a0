// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees of a sequence box.
#pragma once

#include <QAccessibleWidget>
#include <cstdint>
#include <optional>
#include <string_view>

#include "text/utf16_offsets.h"

namespace helixia {

class SequenceEdit;

// A sequence box as an editable text for screen readers. Offsets count UTF-16 code
// units, as Qt's do; they are counted once for each version of the text and then found
// by looking at a few kilobytes, so that a box of a hundred million codes answers as
// fast as a short one. Words and sentences are looked for within the line at the
// offset: a line break ends both in a sequence.
class SequenceAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit SequenceAccessible(SequenceEdit& edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  using QAccessibleWidget::text;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  SequenceEdit& Edit() const;
  // The offsets of the text as it is now, counted again after each change.
  const Utf16Offsets& Offsets(std::string_view text) const;
  // The byte position of an offset and back; offsets beyond the text are clamped.
  std::int64_t PositionOf(int offset) const;
  int OffsetOf(std::int64_t position) const;
  // The range [start, end) of the boundary unit that holds offset.
  void UnitAt(int offset, QAccessible::TextBoundaryType boundaryType, int* start, int* end) const;

  mutable Utf16Offsets offsets_;
  mutable std::optional<std::uint64_t> countedVersion_;
};

// Lets every SequenceEdit show itself to assistive technology as a SequenceAccessible.
void InstallSequenceAccessible();

}  // namespace helixia
