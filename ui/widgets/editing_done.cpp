// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/editing_done.h"

#include <QApplication>
#include <QFocusEvent>
#include "ui/widgets/sequence_edit.h"

#include "ui/widgets/sequence_box.h"

namespace helixia {

EditingDoneWatcher::EditingDoneWatcher(SequenceEdit& box) : QObject(&box), box_(box) {
  box.installEventFilter(this);
}

bool EditingDoneWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_ && event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // By the time the box hears of it, the new focus widget is already set.
    const QWidget* next = QApplication::focusWidget();
    const bool toOwnWindow = next != nullptr && next != &box_ && next->window() == box_.window();
    if (toOwnWindow && SequenceBox(box_).Modified() && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason) {
      emit editingDone();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace helixia
