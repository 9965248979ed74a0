// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/reference_window.h"

#include <QWidget>

namespace helixia {

void SetUpFixedWindow(QWidget& window, Qt::WindowFlags titleButtons) {
  window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        titleButtons);
  window.setFixedSize(window.size());
  window.setAttribute(Qt::WA_QuitOnClose, false);
}

void SetUpReferenceWindow(QWidget& window) {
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
