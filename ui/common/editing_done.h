// The editing-done event of a text box.
#pragma once

#include <QObject>

class QWidget;

namespace helixia {

// Emits editingDone when the watched box loses the focus to another control of its own
// window; not when a menu, a dialog or another window takes the focus.
class EditingDoneWatcher : public QObject {
  Q_OBJECT

 public:
  explicit EditingDoneWatcher(QWidget& box);

 signals:
  void editingDone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& box_;
};

}  // namespace helixia
