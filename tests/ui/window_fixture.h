// SPDX-License-Identifier: GPL-3.0-or-later
// The real main, genetic code and base codes windows, offscreen, with scripted dialogs, started in
// a fresh current folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "scripted_dialogs.h"
#include "ui/bases/tf_bases.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/sequence_box.h"

namespace helixia::testing {

// Makes a temporary folder the current one while it lives.
class CurrentFolder {
 public:
  CurrentFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  ~CurrentFolder() { QDir::setCurrent(previous_); }
  [[nodiscard]] QString Path() const { return QDir(folder_.path()).canonicalPath(); }
  [[nodiscard]] QString FilePath(const QString& name) const { return Path() + "/" + name; }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    window.UseGeneticCodeWindow(genCode);
    window.UseBasesWindow(bases);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  template <typename Widget>
  Widget& Find(TfDNA& in, const char* name) {
    auto* widget = in.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
      throw std::runtime_error(name);
    }
    return *widget;
  }
  // Any box: a sequence box or the report box.
  QAbstractScrollArea& Box(const char* name) { return Find<QAbstractScrollArea>(window, name); }
  SequenceEdit& Edit(const char* name) { return Find<SequenceEdit>(window, name); }
  std::string Text(const char* box) {
    if (auto* edit = qobject_cast<SequenceEdit*>(&Box(box))) {
      return std::string(SequenceBox(*edit).Text());
    }
    return Find<QPlainTextEdit>(window, box).toPlainText().toStdString();
  }
  std::string Caption() { return Find<QLabel>(window, "stSequence").text().toStdString(); }
  void Click(const char* button) {
    QTest::mouseClick(&Find<QPushButton>(window, button), Qt::LeftButton);
  }
  void Trigger(const char* action) { Find<QAction>(window, action).trigger(); }

  // Lets the boxes draw, which is when they tell of moved carets and mark what is on screen.
  static void Settle() {
    for (int round = 0; round < 3; ++round) {
      QCoreApplication::processEvents();
    }
  }
  std::string Selected(const char* name) {
    SequenceEdit& box = Edit(name);
    return box.TextAt(box.Selection());
  }
  std::string Position() { return Find<QLabel>(window, "laPosition").text().toStdString(); }
  bool MarkedIn(const char* box, long position, SequenceEdit::Mark mark) {
    return Edit(box).SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                   static_cast<unsigned long>(SequenceEdit::IndicatorOf(mark)),
                                   position) != 0;
  }

  // Replaces a box's text as a user's paste over everything would, with the focus in it;
  // a read-only box, which the user cannot paste into, is filled as the program would.
  void Paste(const char* box, const QString& text) {
    Box(box).setFocus();
    auto* edit = qobject_cast<SequenceEdit*>(&Box(box));
    if (edit != nullptr && edit->isReadOnly()) {
      Fill(box, text.toStdString());
      return;
    }
    if (edit != nullptr) {
      edit->selectAll();
      edit->replaceSelectedText(text);
      return;
    }
    auto& report = Find<QPlainTextEdit>(window, box);
    report.selectAll();
    report.insertPlainText(text);
  }

  // Sets a box's text as the program would, the focus staying where it is.
  void Fill(const char* box, const std::string& text) {
    if (auto* edit = qobject_cast<SequenceEdit*>(&Box(box))) {
      SequenceBox(*edit).Clear();
      SequenceBox(*edit).AppendLines(text);
      return;
    }
    Find<QPlainTextEdit>(window, box).setPlainText(QString::fromStdString(text));
  }

  // Writes a file into the current folder and returns its path.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = folder.FilePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  static std::string ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }

  CurrentFolder folder;
  ScriptedDialogs dialogs;
  TfDNA window{dialogs};
  TfGenCode genCode;
  TfBases bases;
};

}  // namespace helixia::testing
