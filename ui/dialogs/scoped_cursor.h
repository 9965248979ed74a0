// SPDX-License-Identifier: GPL-3.0-or-later
// A cursor shape shown over the whole program while the object lives.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace helixia {

class ScopedCursor {
 public:
  explicit ScopedCursor(Qt::CursorShape shape) {
    QGuiApplication::setOverrideCursor(QCursor(shape));
  }
  ~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }
  ScopedCursor(const ScopedCursor&) = delete;
  ScopedCursor& operator=(const ScopedCursor&) = delete;
};

}  // namespace helixia
