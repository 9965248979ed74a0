// Showing and hiding the reference windows from the menu.
#pragma once

class QWidget;

namespace helixia {

// Hides the window when it is showing; otherwise shows it and brings it to the front.
void ToggleWindow(QWidget& window);

}  // namespace helixia
