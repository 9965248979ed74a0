// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of a fixed designed size on any screen: a window keeps its designed size where
// the screen's available area holds it with the window manager's frame, and shrinks to
// that area otherwise, its controls scrolling so that every one stays reachable.
#pragma once

#include <QSize>

class QDialog;
class QMainWindow;
class QWidget;

namespace helixia {

// Puts the central widget, fixed at the designed client size, in a scroll area; the menu
// bar stays above it, and tool bars and a status bar, when the window shows them, around
// it: the window grows by a tool bar shown and shrinks back when it is hidden.
void FitMainWindowToScreen(QMainWindow& window, QSize designedClient);

// Moves the dialog's controls, in its present size, into a scroll area that fills it.
void FitDialogToScreen(QDialog& dialog);

// Scrolls the window's controls, where they scroll, until the control is in view.
void ScrollIntoView(QWidget& control);

}  // namespace helixia
