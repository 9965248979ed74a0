// The editing-done event of a sequence box.
#pragma once

#include <QObject>

class QPlainTextEdit;

namespace helixia {

// Emits editingDone when the watched box loses the focus to another control of its own
// window after the user changed its text; not when a menu, a dialog or another window
// takes the focus, and not when the box was only clicked into and out of again.
class EditingDoneWatcher : public QObject {
  Q_OBJECT

 public:
  explicit EditingDoneWatcher(QPlainTextEdit& box);

 signals:
  void editingDone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit& box_;
};

}  // namespace helixia
