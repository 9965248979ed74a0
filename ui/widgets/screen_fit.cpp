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
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace helixia {
namespace {

// Keeps the window at its designed size, cut to its screen's available area less the
// frame; where one side is cut, the other grows by the scroll bar's breadth if it can, so
// only the cut side scrolls. The frame is known once the window manager has framed the
// window, and a move may take the window to another screen, so both are looked at again;
// a bar shown or hidden around the client area changes the designed size, and a window
// grown past the screen's bottom is moved up.
class ScreenFit : public QObject {
 public:
  using DesignedSize = std::function<QSize()>;

  ScreenFit(QWidget& window, const QScrollArea& area, DesignedSize designed)
      : QObject(&window), window_(window), area_(area), designed_(std::move(designed)) {
    window.installEventFilter(this);
    Fit();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_ &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::LayoutRequest)) {
      Fit();
    }
    return false;
  }

 private:
  void Fit() {
    const QSize designed = designed_();
    const QWindow* handle = window_.windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize room = window_.screen()->availableGeometry().size().shrunkBy(frame);
    const int barHeight = area_.horizontalScrollBar()->sizeHint().height();
    const int barWidth = area_.verticalScrollBar()->sizeHint().width();
    QSize size = designed.boundedTo(room);
    const bool widthCut = size.width() < designed.width();
    if (widthCut) {
      size.setHeight(std::min(designed.height() + barHeight, room.height()));
    }
    if (size.height() < designed.height() + (widthCut ? barHeight : 0)) {
      size.setWidth(std::min(designed.width() + barWidth, room.width()));
    }
    if (window_.minimumSize() != size || window_.maximumSize() != size) {
      window_.setFixedSize(size);
    }
    KeepOnScreen();
  }

  // A window grown at the bottom of the screen moves up until its frame is on screen again.
  void KeepOnScreen() {
    const QRect available = window_.screen()->availableGeometry();
    const int below = window_.frameGeometry().bottom() - available.bottom();
    if (window_.isVisible() && below > 0) {
      window_.move(window_.x(), std::max(available.top(), window_.y() - below));
    }
  }

  QWidget& window_;
  const QScrollArea& area_;
  DesignedSize designed_;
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
  // The menu bar above the client area, the tool bars shown above or below it, and the
  // status line below it when there is one.
  new ScreenFit(window, *area, [&window, designedClient] {
    int height = designedClient.height() + window.menuBar()->sizeHint().height();
    const auto* status = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (status != nullptr) {
      height += status->sizeHint().height();
    }
    for (const QToolBar* bar :
         window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      const Qt::ToolBarArea side = window.toolBarArea(bar);
      if (!bar->isHidden() && (side == Qt::TopToolBarArea || side == Qt::BottomToolBarArea)) {
        height += bar->sizeHint().height();
      }
    }
    return QSize(designedClient.width(), height);
  });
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
  new ScreenFit(dialog, *area, [designed] { return designed; });
}

void ScrollIntoView(QWidget& control) {
  for (QWidget* holder = control.parentWidget(); holder != nullptr;
       holder = holder->parentWidget()) {
    // The whole control: the area's own ensureWidgetVisible would settle for a text box's
    // caret.
    if (auto* area = qobject_cast<QScrollArea*>(holder)) {
      const QRect place(control.mapTo(area->widget(), QPoint()), control.size());
      area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                          place.height() / 2 + 1);
      return;
    }
  }
}

}  // namespace helixia
