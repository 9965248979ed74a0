// The fixed-pitch font of sequence boxes and grids.
#pragma once

#include <QFont>

class QPlainTextEdit;

namespace helixia {

// Whether "i", "W", "A" and "_" have the same advance in the font: the test of a font
// that lines codes up in columns (Qt's fixedPitch() is wrong for some real fonts).
bool HasEqualAdvances(const QFont& font);

// A fixed-pitch font at that pixel size: "Consolas" when the system has it, else the
// first of a short list of fixed-pitch families that is installed and measures as one,
// else the system's fixed font.
QFont FixedPitchFont(int pixelSize);

// Gives the box the largest fixed-pitch font with which `codes` characters fit its
// visible width, so a line of that many codes shows whole without scrolling.
void FitCodesToWidth(QPlainTextEdit& box, int codes);

}  // namespace helixia
