// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <algorithm>

namespace helixia::testing {
namespace {

TEST(DesktopIdentity, GivesTheApplicationTheDrawnIconAtThreeSizesAndTheEntryName) {
  ApplyDesktopIdentity();

  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.helixia.Helixia");
  const QIcon icon = QApplication::windowIcon();
  QList<QSize> sizes = icon.availableSizes();
  // Sorting by width makes the comparison below independent of the order in which the icon lists
  // its sizes.
  std::sort(sizes.begin(), sizes.end(),
            [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
  // The whole list is compared, so an extra size fails the test just as a missing one does.
  EXPECT_EQ(sizes, (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
  for (const QSize& size : sizes) {
    const QImage image = icon.pixmap(size).toImage();
    // A pixmap can come out smaller than requested; stopping here keeps the pixel reads below
    // inside the image.
    ASSERT_EQ(image.size(), size);
    // The rounded corner stays transparent; the middle is painted.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size.width();
    EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255) << size.width();
  }
}

}  // namespace
}  // namespace helixia::testing
