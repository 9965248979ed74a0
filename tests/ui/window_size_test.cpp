// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' designed client areas, in Qt's logical pixels, and their controls within
// reach on screens too small for them (the offscreen screen is 800 pixels wide; the same
// tests run once more on a netbook's 1024 x 600).
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include "ui/rseq/tf_rseq.h"
#include "ui/widgets/screen_fit.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

class WindowSizes : public WindowTest {
 protected:
  struct Designed {
    QWidget* window;
    QSize client;
  };
  std::vector<Designed> Windows() {
    return {
        {&window, {1060, 591}}, {&genCode, {1131, 425}}, {&bases, {398, 420}}, {&rseq, {474, 176}}};
  }
  static QScrollArea* ContentArea(QWidget& window) {
    return window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  }

  TfRSeq rseq{dialogs};
};

TEST_F(WindowSizes, EveryWindowHoldsItsControlsInItsDesignedClientArea) {
  for (const auto& [shown, client] : Windows()) {
    const QScrollArea* area = ContentArea(*shown);
    ASSERT_NE(area, nullptr) << shown->objectName().toStdString();
    EXPECT_EQ(area->widget()->size(), client) << shown->objectName().toStdString();
    for (const QWidget* control :
         area->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(area->widget()->rect().contains(
          QRect(control->mapTo(area->widget(), QPoint()), control->size())))
          << control->objectName().toStdString() << " lies outside the client area";
    }
  }
}

TEST_F(WindowSizes, OnAScreenTooSmallForAWindowItsControlsScrollIntoView) {
  for (const auto& [shown, client] : Windows()) {
    const std::string name = shown->objectName().toStdString();
    shown->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown)) << name;
    const QSize available = shown->screen()->availableGeometry().size();
    const QSize framed = shown->frameGeometry().size();
    EXPECT_LE(framed.width(), available.width()) << name;
    EXPECT_LE(framed.height(), available.height()) << name;
    QScrollArea* area = ContentArea(*shown);
    ASSERT_NE(area, nullptr) << name;
    // A side is cut only where the window spans the screen's available area.
    const QSize visible = area->viewport()->size();
    EXPECT_TRUE(visible.width() >= client.width() || framed.width() == available.width()) << name;
    EXPECT_TRUE(visible.height() >= client.height() || framed.height() == available.height())
        << name;
    for (QWidget* control :
         area->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect designed = control->geometry();
      area->ensureVisible(designed.center().x(), designed.center().y(), designed.width() / 2 + 1,
                          designed.height() / 2 + 1);
      const QRect place(control->mapTo(area->viewport(), QPoint()), control->size());
      EXPECT_TRUE(area->viewport()->rect().contains(place))
          << name << ": " << control->objectName().toStdString() << " cannot be scrolled into view";
    }
    shown->hide();
  }
}

// On a screen too small for the window, a match found in the polypeptide box, at the
// bottom of the client area, is scrolled into view with its box.
TEST_F(WindowSizes, AMatchFoundIsScrolledIntoViewWithItsBox) {
  Fill("edProtein", ">seq\nMASGPF");
  Box("edProtein").setFocus();
  QTest::keyClick(&Box("edProtein"), Qt::Key_F, Qt::ControlModifier);
  QCoreApplication::processEvents();  // the window fitted with its bar, as the user sees it
  auto& motif = Find<QLineEdit>(window, "edMotif");
  QTest::keyClicks(&motif, "PF");
  QTest::keyClick(&motif, Qt::Key_Return);
  ASSERT_EQ(Edit("edProtein").TextAt(Edit("edProtein").Selection()), "PF");
  QScrollArea* area = ContentArea(window);
  ASSERT_NE(area, nullptr);
  const QRect place(Box("edProtein").mapTo(area->viewport(), QPoint()), Box("edProtein").size());
  EXPECT_TRUE(area->viewport()->rect().contains(place));
}

// A tool bar shown below the client area, as the find bar is, adds its height to the
// window instead of taking it from the client area, and gives it back when hidden.
TEST(ScreenFit, AToolBarShownGrowsTheWindowAndTheClientAreaKeepsItsSize) {
  QMainWindow shown;
  shown.setCentralWidget(new QWidget);
  shown.statusBar()->showMessage("status");
  auto* bar = new QToolBar(&shown);
  bar->addWidget(new QLabel("bar"));
  shown.addToolBar(Qt::BottomToolBarArea, bar);
  bar->hide();
  const QSize client(300, 200);
  FitMainWindowToScreen(shown, client);
  shown.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  auto* area = shown.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(area, nullptr);
  const QSize closed = shown.size();
  EXPECT_EQ(area->viewport()->size(), client);
  bar->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.size(), closed + QSize(0, bar->sizeHint().height()));
  EXPECT_EQ(area->viewport()->size(), client) << "nothing of the client area scrolls";
  bar->hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.size(), closed);

  const QRect available = shown.screen()->availableGeometry();
  shown.move(shown.x(), available.bottom() - shown.frameGeometry().height() + 1);
  QCoreApplication::processEvents();
  bar->show();
  QCoreApplication::processEvents();
  EXPECT_LE(shown.frameGeometry().bottom(), available.bottom()) << "moved up to stay on screen";
}

}  // namespace
}  // namespace helixia::testing
