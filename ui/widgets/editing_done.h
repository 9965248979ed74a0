// SPDX-License-Identifier: GPL-3.0-or-later
// The editing-done event of a sequence box.
#pragma once

#include <QObject>

namespace helixia {

class SequenceEdit;

// Emits editingDone when the watched box loses the focus to another control of its own
// window after the user changed its text; not when a menu, a dialog or another window
// takes the focus, and not when the box was only clicked into and out of again.
class EditingDoneWatcher : public QObject {
  Q_OBJECT

 public:
  explicit EditingDoneWatcher(SequenceEdit& box);

 signals:
  void editingDone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  SequenceEdit& box_;
};

}  // namespace helixia
