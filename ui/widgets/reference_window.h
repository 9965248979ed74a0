// SPDX-License-Identifier: GPL-3.0-or-later
// The reference windows: their frame, and showing and hiding them from the menu.
#pragma once

class QWidget;

namespace helixia {

// Fixes the window's size, gives its title bar only the system menu and the close box,
// and lets closing it only hide it: only the main window ends the program.
void SetUpReferenceWindow(QWidget& window);

// Hides the window when it is showing; otherwise shows it and brings it to the front.
void ToggleWindow(QWidget& window);

}  // namespace helixia
