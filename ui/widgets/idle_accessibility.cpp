// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/idle_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace helixia {
namespace {

const QString kBoxClass = QStringLiteral("helixia::SequenceEdit");

// The boxes given a plain accessible widget.
std::vector<QPointer<QWidget>>& PlainBoxes() {
  static std::vector<QPointer<QWidget>> boxes;
  return boxes;
}

// Whether assistive technology listens, as the platform last said.
bool& Listening() {
  static bool listening = QAccessible::isActive();
  return listening;
}

QAccessibleInterface* PlainBoxFactory(const QString& className, QObject* object) {
  if (Listening() || className != kBoxClass || !object->isWidgetType()) {
    return nullptr;
  }
  auto* box = static_cast<QWidget*>(object);
  PlainBoxes().emplace_back(box);
  return new QAccessibleWidget(box, QAccessible::EditableText);
}

class ListenerStart final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    Listening() = active;
    if (!active) {
      return;
    }
    // Taken out of Qt's cache, so the next question about a box makes the component's.
    const std::vector<QPointer<QWidget>> boxes = std::exchange(PlainBoxes(), {});
    for (const QPointer<QWidget>& box : boxes) {
      if (box != nullptr) {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(box)));
      }
    }
  }
};

}  // namespace

void KeepBoxesPlainWhileNoAssistiveTechnologyListens() {
  static ListenerStart listenerStart;
  static const bool installed = [] {
    QAccessible::installFactory(&PlainBoxFactory);
    QAccessible::installActivationObserver(&listenerStart);
    return true;
  }();
  (void)installed;
}

}  // namespace helixia
