/*
 * Flips a window between hidden and shown in front with focus requested.
 */
#include "ui/common/window_toggle.h"

#include <QWidget>

namespace helixia {

void ToggleWindow(QWidget& window) {
  if (window.isVisible()) {
    window.hide();
    return;
  }
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace helixia
