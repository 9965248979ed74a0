// The fixed-pitch font of sequence boxes and grids.
#pragma once

#include <QFont>

class QPlainTextEdit;

namespace helixia {

// "Consolas" when the system has it, else the system's fixed font, at that pixel size.
QFont FixedPitchFont(int pixelSize);

// Gives the box the largest fixed-pitch font with which `codes` characters fit its
// visible width, so a line of that many codes shows whole without scrolling.
void FitCodesToWidth(QPlainTextEdit& box, int codes);

}  // namespace helixia
