// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/screen_fit.h"

#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace helixia {
namespace {

// Keeps the window at its designed size, cut to its screen's available area less the
// frame; where one side is cut, the other grows by the scroll bar's breadth if it can, so
// only the cut side scrolls. The frame is known once the window manager has framed the
// window, and a move may take the window to another screen, so both are looked at again.
class ScreenFit : public QObject {
 public:
  ScreenFit(QWidget& window, const QScrollArea& area, QSize designed)
      : QObject(&window), window_(window), area_(area), designed_(designed) {
    window.installEventFilter(this);
    Fit();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
      Fit();
    }
    return false;
  }

 private:
  void Fit() {
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize room = window_.screen()->availableGeometry().size().shrunkBy(frame);
    const int barHeight = area_.horizontalScrollBar()->sizeHint().height();
    const int barWidth = area_.verticalScrollBar()->sizeHint().width();
    QSize size = designed_.boundedTo(room);
    const bool widthCut = size.width() < designed_.width();
    if (widthCut) {
      size.setHeight(std::min(designed_.height() + barHeight, room.height()));
    }
    if (size.height() < designed_.height() + (widthCut ? barHeight : 0)) {
      size.setWidth(std::min(designed_.width() + barWidth, room.width()));
    }
    if (window_.minimumSize() != size || window_.maximumSize() != size) {
      window_.setFixedSize(size);
    }
  }

  QWidget& window_;
  const QScrollArea& area_;
  QSize designed_;
};

// A frameless scroll area around the content, out of the Tab order: a control reached
// with Tab is scrolled into view all the same.
QScrollArea* ScrollAreaAround(QWidget& parent, QWidget* content) {
  auto* area = new QScrollArea(&parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(content);
  return area;
}

}  // namespace

void FitMainWindowToScreen(QMainWindow& window, QSize designedClient) {
  QWidget* content = window.takeCentralWidget();
  content->setFixedSize(designedClient);
  QScrollArea* area = ScrollAreaAround(window, content);
  window.setCentralWidget(area);
  // The menu bar above the client area, and the status line below it when there is one.
  const int menuHeight = window.menuBar()->sizeHint().height();
  const auto* status = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  const int statusHeight = status != nullptr ? status->sizeHint().height() : 0;
  new ScreenFit(window, *area, designedClient.grownBy(QMargins(0, menuHeight, 0, statusHeight)));
}

void FitDialogToScreen(QDialog& dialog) {
  const QSize designed = dialog.size();
  const QList<QWidget*> controls =
      dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  // Made inside the dialog, so moving the controls keeps their Tab order.
  auto* content = new QWidget(&dialog);
  content->setFixedSize(designed);
  for (QWidget* control : controls) {
    control->setParent(content);
  }
  QScrollArea* area = ScrollAreaAround(dialog, content);
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(QMargins());
  layout->addWidget(area);
  new ScreenFit(dialog, *area, designed);
}

}  // namespace helixia
