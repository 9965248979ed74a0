// SPDX-License-Identifier: GPL-3.0-or-later
// The widget of the sequence boxes, built for genome-sized text.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstdint>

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

 protected:
  void changeEvent(QEvent* event) override;
  // Tab moves to the next control, as in the window's other boxes, never into the text.
  bool focusNextPrevChild(bool next) override;

 private:
  QFont PointSized(QFont font) const;
  void ApplyPalette();

  std::uint64_t textVersion_ = 0;
};

}  // namespace helixia
