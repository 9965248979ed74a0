// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-pitch font of sequence boxes and grids.
#pragma once

#include <QFont>

namespace helixia {

// Whether "i", "W", "A" and "_" have the same advance in the font: the test of a font
// that lines codes up in columns (Qt's fixedPitch() is wrong for some real fonts).
bool HasEqualAdvances(const QFont& font);

// A fixed-pitch font at that pixel size: "Consolas" when the system has it, else the
// first of a short list of fixed-pitch families that is installed and measures as one,
// else the system's fixed font.
QFont FixedPitchFont(int pixelSize);

}  // namespace helixia
