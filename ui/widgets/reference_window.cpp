// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/reference_window.h"

#include <QWidget>

namespace helixia {

void SetUpReferenceWindow(QWidget& window) {
  window.setWindowFlags(window.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(window.size());
  window.setAttribute(Qt::WA_QuitOnClose, false);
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
