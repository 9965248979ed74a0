// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace helixia {
namespace {

// Qt's list interface but for the name: the popup list is its one child, the chosen item
// its value, and opening the popup its action.
class DropDownAccessible : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(DropDownList* list)
      : QAccessibleWidget(list, QAccessible::ComboBox) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? List().currentText() : QAccessibleWidget::text(kind);
  }

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.expandable = true;
    shown.expanded = List().view()->isVisible();
    shown.collapsed = !shown.expanded;
    return shown;
  }

  [[nodiscard]] int childCount() const override { return 1; }
  [[nodiscard]] QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == List().view() ? 0 : -1;
  }
  [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      List().showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  [[nodiscard]] DropDownList& List() const { return *static_cast<DropDownList*>(widget()); }
};

// Qt asks the factories by class name, the most derived first, so this one answers for
// DropDownList before Qt's own answers for QComboBox.
QAccessibleInterface* DropDownFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(DropDownList::staticMetaObject.className())) {
    return nullptr;
  }
  return new DropDownAccessible(static_cast<DropDownList*>(object));
}

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(DropDownFactory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace helixia
