// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/reference_window.h"

#include <QDialog>

#include "ui/widgets/screen_fit.h"

namespace helixia {

// Frames secondary windows and toggles them. The dialog needs its final size and controls
// beforehand, since FitDialogToScreen takes the present size as designed and moves the present
// children into a scroll area.
void SetUpFixedWindow(QDialog& window, Qt::WindowFlags titleButtons) {
  window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        titleButtons);
  FitDialogToScreen(window);
  window.setAttribute(Qt::WA_QuitOnClose, false);
}

void SetUpReferenceWindow(QDialog& window) {
  SetUpFixedWindow(window, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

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
