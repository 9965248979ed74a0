// SPDX-License-Identifier: GPL-3.0-or-later
// The widget of the sequence boxes, built for genome-sized text.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstdint>
#include <span>
#include <vector>

#include "text/box_positions.h"

namespace helixia {

// A plain text box over an editor component that keeps its text as bytes with a line
// index and paints only what is visible, so a box of 100 million codes stays usable.
// No styling, margins, folding or wrapping; colours and selection follow the palette.
// Its text is reached through SequenceBox only.
class SequenceEdit : public QsciScintilla {
  Q_OBJECT

 public:
  explicit SequenceEdit(QWidget* parent = nullptr);

  // Counts every change of the text: the user's edits and the program's rewrites.
  std::uint64_t TextVersion() const { return textVersion_; }

  // Tells the box, and assistive technology, that the program has rewritten its text
  // with the component's change notices off.
  void TextRewritten();

  // Gives the box the largest fixed-pitch font with which `codes` characters fit its
  // visible width, so a line of that many codes shows whole without scrolling.
  void FitCodes(int codes);

  // The width in pixels that the given text takes when drawn in the box.
  int DrawnWidth(const QByteArray& text) const;

  // The width a line has to be drawn in without scrolling.
  int LineRoom() const;

  // The selection's text positions, from its start to its end; a caret gives an empty one.
  [[nodiscard]] Span Selection() const;

  // Selects the text and scrolls it into view, its start first; shown in the selection
  // colour also while another control has the focus.
  void ShowSelection(Span text);

  // Leaves the caret where it is and selects nothing.
  void ClearSelection();

  // The bytes of a stretch of the text.
  [[nodiscard]] std::string TextAt(Span text) const;

  // The text positions that can be seen, a stretch in each line on screen (codes are
  // one byte and one fixed-pitch advance wide).
  [[nodiscard]] std::vector<Span> VisibleText() const;

  // Marks drawn under the text, in colours that follow the palette.
  enum class Mark { Shade, StartCodon, StopCodon, Match };
  // The component's indicator that draws the mark.
  static int IndicatorOf(Mark mark);
  void SetMark(Mark mark, Span text);
  // Takes every one of these marks off the text (the cost is that of the marks, not of
  // the text).
  void ClearMarks(std::span<const Mark> marks);

 signals:
  // The text changed: by the user's editing or by the program's fill.
  void contentChanged();
  // The caret or the selection moved, or the text changed; told when the box is next
  // drawn.
  void positionChanged();

 protected:
  void changeEvent(QEvent* event) override;
  // Tab moves to the next control, as in the window's other boxes, never into the text.
  bool focusNextPrevChild(bool next) override;

 private:
  QFont PointSized(QFont font) const;
  void ScrollToShow(Span text);
  void ApplyPalette();
  void DefineMarks();

  std::uint64_t textVersion_ = 0;
};

}  // namespace helixia
