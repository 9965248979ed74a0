// SPDX-License-Identifier: GPL-3.0-or-later
// The windows beside the main one: their fixed frame, and showing and hiding them.
#pragma once

#include <Qt>

class QDialog;
class QWidget;

namespace helixia {

// Fixes the window's size (scrolling its controls on a screen too small for it), gives its
// title bar only the given buttons and lets closing it only hide it: only the main window
// ends the program.
void SetUpFixedWindow(QDialog& window, Qt::WindowFlags titleButtons);

// A reference window's frame: the system menu and the close box.
void SetUpReferenceWindow(QDialog& window);

// Hides the window when it is showing; otherwise shows it and brings it to the front.
void ToggleWindow(QWidget& window);

}  // namespace helixia
