// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence boxes' accessible objects while no assistive technology listens.
#pragma once

namespace helixia {

// The editor component's accessible text counts the characters from the start of the
// text at every caret move, so a caret moved in a genome-sized box answered in tenths of
// a second; Qt creates it on many events even when nothing listens. Until something
// does, a sequence box is a plain accessible widget; once a screen reader starts, those
// are dropped and the component's own accessible text serves. Installed once.
void KeepBoxesPlainWhileNoAssistiveTechnologyListens();

}  // namespace helixia
