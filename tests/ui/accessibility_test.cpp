// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a keyboard and a screen reader user meet it.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>

#include "window_fixture.h"

namespace helixia::testing {
namespace {

using Accessibility = WindowTest;

// The roles of what a user operates or reads; labels name the control beside them.
const std::set<QAccessible::Role> kControlRoles = {
    QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::Table,    QAccessible::MenuItem,
    QAccessible::StaticText};

// Walks the tree below the node: every control is named, and no two controls but labels
// share a name among the children of one node. The items of a list and the cells of a
// grid are content, not controls. Returns the objects of the controls met.
std::set<const QObject*> ExpectNamedControls(QAccessibleInterface& node, const std::string& path) {
  std::set<const QObject*> met;
  std::map<QString, std::string> names;  // of this group, with the control that has it
  for (int index = 0; index < node.childCount(); ++index) {
    QAccessibleInterface* child = node.child(index);
    if (child == nullptr) {
      ADD_FAILURE() << path << ": child " << index << " has no interface";
      continue;
    }
    const QString name = child->text(QAccessible::Name).trimmed();
    const std::string where =
        path + "/" +
        (child->object() != nullptr ? child->object()->objectName().toStdString() : "") + "'" +
        name.toStdString() + "'";
    if (kControlRoles.contains(child->role())) {
      met.insert(child->object());
      EXPECT_FALSE(name.isEmpty()) << where << " has no name";
      if (child->role() != QAccessible::StaticText) {
        const auto [alike, added] = names.emplace(name, where);
        EXPECT_TRUE(added) << where << " is named like " << alike->second;
      }
    }
    if (child->role() != QAccessible::Table && child->role() != QAccessible::ComboBox) {
      met.merge(ExpectNamedControls(*child, where));
    }
  }
  return met;
}

TEST_F(Accessibility, EveryControlIsNamedAndNoTwoInOneGroupAlike) {
  const std::set<const QObject*> met =
      ExpectNamedControls(*QAccessible::queryAccessibleInterface(&window), "TfDNA");
  // Every control of the window's form was among them.
  const QList<QWidget*> controls =
      Find<QWidget>(window, "centralwidget")
          .findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(controls.isEmpty());
  for (const QWidget* control : controls) {
    EXPECT_TRUE(met.contains(control)) << control->objectName().toStdString() << " not reached";
  }
}

TEST_F(Accessibility, EveryMenuAndMenuItemHasAnAltLetterOfItsOwn) {
  const auto expectLetters = [](const QList<QAction*>& group, const QString& where) {
    std::set<QKeySequence> letters;
    for (const QAction* action : group) {
      if (action->isSeparator()) {
        continue;
      }
      const QKeySequence letter = QKeySequence::mnemonic(action->text());
      EXPECT_FALSE(letter.isEmpty()) << where.toStdString() << ": " << action->text().toStdString();
      EXPECT_TRUE(letters.insert(letter).second)
          << where.toStdString() << ": " << action->text().toStdString() << " repeats "
          << letter.toString().toStdString();
    }
  };
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  expectLetters(menus, "menu bar");
  for (const QAction* menu : menus) {
    expectLetters(menu->menu()->actions(), menu->text());
  }
}

TEST_F(Accessibility, F1OpensApplicationHelp) {
  EXPECT_EQ(Find<QAction>(window, "mHelpHelp").shortcut(), QKeySequence(Qt::Key_F1));
  QTest::keyClick(&Box("edDNA"), Qt::Key_F1);
  ASSERT_EQ(dialogs.opened.size(), 1U);
  EXPECT_TRUE(dialogs.opened.front().path().endsWith("/help.html"));
  EXPECT_EQ(Text("edDNA"), "");
}

}  // namespace
}  // namespace helixia::testing
