// SPDX-License-Identifier: GPL-3.0-or-later
// A few commands with Qt's real message boxes, closed from a timer, to prove the wiring.
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>

#include "ui/dialogs/qt_dialogs.h"
#include "ui/rseq/tf_rseq.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

// Real message boxes and questions; scripted file names, as no file dialog is opened here.
class RealBoxes final : public Dialogs {
 public:
  void Message(QWidget* parent, const QString& caption, const QString& text,
               MessageIcon icon) override {
    qt.Message(parent, caption, text, icon);
  }
  bool Question(QWidget* parent, const QString& caption, const QString& text) override {
    return qt.Question(parent, caption, text);
  }
  std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override {
    // The parent, caption and filter are ignored; the queue alone decides the answer.
    return NextFile();
  }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override {
    return NextFile();
  }
  QString InputText(QWidget*, const QString&, const QString&, const QString& text) override {
    // Hands back the text it was offered, as if the user had accepted it unchanged.
    return text;
  }
  void OpenUrl(QWidget*, const QUrl&) override {}
  void ShowModal(QDialog& dialog) override { qt.ShowModal(dialog); }

  // Tests put paths in before the click that asks for them; each request takes one from the front.
  std::deque<QString> files;

 private:
  std::optional<QString> NextFile() {
    if (files.empty()) {
      // An empty queue answers with no name at all, which differs from an empty name.
      return std::nullopt;
    }
    QString file = files.front();
    files.pop_front();
    return file;
  }

  QtDialogs qt;
};

struct SeenBox {
  QString title;
  QString text;
  // The defaults stand for no box seen, so a test whose box never came fails on the icon and
  // buttons.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  int shownLines = 0;  // the text's height on screen, in lines of its font
};

// Waits for the next modal message box, records it and presses the given button.
void PressWhenShown(SeenBox& seen, QMessageBox::StandardButton press) {
  // A single shot that arms itself again until a message box is the active modal widget. Call it
  // before the action that opens the box, because a modal box holds up that action until it is
  // closed. The seen object must live until then.
  QTimer::singleShot(10, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      PressWhenShown(seen, press);
      return;
    }
    // shownLines is left out of the braces and so starts again at 0; it is filled below if the
    // label is found.
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            box->defaultButton() != nullptr ? box->standardButton(box->defaultButton())
                                            : QMessageBox::NoButton};
    // This is the object name Qt gives to the label with the box's text.
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      seen.shownLines = qRound(label->height() / QFontMetricsF(label->font()).lineSpacing());
    }
    // Comes last, since the click closes the box that everything above reads from.
    box->button(press)->click();
  });
}

class RealMessageBoxes : public ::testing::Test {
 protected:
  // The window is shown because the tests click its buttons with mouse events.
  RealMessageBoxes() {
    window.UseGeneticCodeWindow(genCode);
    window.show();
  }
  SequenceEdit& Box(const char* name) { return *window.findChild<SequenceEdit*>(name); }
  // Sets the box's text as the program would, so no editing done comes of it.
  void Fill(const char* name, std::string_view text) {
    // AppendLines adds to what is there, so the box is emptied first.
    SequenceBox(Box(name)).Clear();
    SequenceBox(Box(name)).AppendLines(text);
  }
  std::string Text(const char* name) { return std::string(SequenceBox(Box(name)).Text()); }
  void Click(const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
  }

  CurrentFolder folder;
  // Declared before the window, which takes it in its constructor; members are destroyed in
  // reverse order, so it also outlives the window.
  RealBoxes dialogs;
  TfDNA window{dialogs};
  TfGenCode genCode;
};

TEST_F(RealMessageBoxes, InvalidSequenceShowsAnErrorBoxWithOneOkButton) {
  // The U makes this an RNA sequence, which the DNA box's command must refuse.
  Fill("edDNA", "ACGU");
  SeenBox seen;
  PressWhenShown(seen, QMessageBox::Ok);
  Click("btTranscription");
  EXPECT_EQ(seen.title, "Data error");
  EXPECT_EQ(seen.text, "Invalid DNA sequence!");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(Text("edRNA"), "");
}

TEST_F(RealMessageBoxes, AboutShowsThreeTextLinesAndOneEmptyLine) {
  SeenBox seen;
  PressWhenShown(seen, QMessageBox::Ok);
  window.findChild<QAction*>("mHelpAbout")->trigger();
  EXPECT_EQ(seen.title, "About \"Helixia\"");
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_TRUE(seen.text.startsWith("Molecular biology:\r\n"));
  // Counts lines as drawn: the text separates them with "\r\n", and a pair shown as two breaks
  // would raise the number above 4.
  EXPECT_EQ(seen.shownLines, 4);
}

TEST_F(RealMessageBoxes, OverwriteQuestionDefaultsToNoAndYesWrites) {
  const QString path = folder.FilePath("s.txt");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // The file needs to exist for the question to come up, and its content differs from the sequence
  // so that the overwriting can be seen.
  old.write("old");
  old.close();
  Fill("edDNA", "ACGT");
  dialogs.files.push_back(path);
  SeenBox seen;
  PressWhenShown(seen, QMessageBox::Yes);
  Click("btSaveDNA");
  EXPECT_EQ(seen.title, "Save sequence");
  EXPECT_EQ(seen.text, "File already exists. Do you want to override it?");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  // The default is No, so pressing Enter keeps the file; the test presses Yes on purpose.
  EXPECT_EQ(seen.defaultButton, QMessageBox::No);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // The old content is gone completely, and the sequence line ends with a carriage return and a
  // line feed.
  EXPECT_EQ(old.readAll(), "ACGT\r\n");
}

TEST_F(RealMessageBoxes, AFileNameWithMarkupIsShownAsWritten) {
  const QString path = folder.FilePath("<b>big</b>.fasta");
  QDir(folder.Path()).mkdir("<b>big</b>.fasta");
  dialogs.files.push_back(path);
  QString format;
  QTimer::singleShot(10, [&format] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) {
      // With the automatic format Qt could take <b> for markup and hide it from the user, so plain
      // text has to be set on the box.
      format = box->textFormat() == Qt::PlainText ? "plain" : "guessed";
      box->button(QMessageBox::Ok)->click();
    }
  });
  Click("btLoadDNA");
  EXPECT_EQ(format, "plain");
}

TEST_F(RealMessageBoxes, AnExceptionInACommandShowsAnErrorBoxAndTheProgramGoesOn) {
  // A folder under a sequence file's name makes the load throw, since it is no regular file.
  QDir(folder.Path()).mkdir("folder.fasta");
  dialogs.files.push_back(folder.FilePath("folder.fasta"));
  SeenBox seen;
  PressWhenShown(seen, QMessageBox::Ok);
  Click("btLoadDNA");
  EXPECT_EQ(seen.title, "Error");
  EXPECT_EQ(seen.text, "Cannot load the file \"" + folder.FilePath("folder.fasta") +
                           "\": it is not a regular file");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor is gone";

  // A normal command afterwards shows that the exception did not leave the window unusable.
  Fill("edDNA", "ACGT");
  Click("btTranscription");
  EXPECT_EQ(Text("edRNA"), "ACGU");
}

// Runs the step once the modal widget of that class shows.
template <typename Widget>
void WhenModal(const std::function<void(Widget&)>& step) {
  // The step is copied into the timer's lambda. The caller's function object may be a temporary
  // that is gone when the timer fires, and each new try needs it again.
  QTimer::singleShot(10, [step] {
    auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
    if (widget == nullptr) {
      WhenModal(step);
      return;
    }
    step(*widget);
  });
}

TEST_F(RealMessageBoxes, TheRandomDialogRunsModallyAndReportsATextThatIsNoNumber) {
  TfRSeq rseq(dialogs);
  window.UseRandomDialog(rseq);
  SeenBox seen;
  bool stayedOpen = false;
  WhenModal<TfRSeq>([&](TfRSeq& shown) {
    EXPECT_EQ(shown.findChild<QLineEdit*>("edMin")->text(), "100");
    shown.findChild<QLineEdit*>("edMin")->setText("7");
    shown.findChild<QLineEdit*>("edMax")->setText("99999999999");
    // Armed inside the step, before OK is clicked: the error box opens on top of the dialog and
    // the click does not return until it is closed.
    PressWhenShown(seen, QMessageBox::Ok);
    shown.findChild<QPushButton*>("btOK")->click();
    // Noted before Cancel closes the dialog; afterwards it could no longer be told.
    stayedOpen = shown.isVisible();
    shown.findChild<QPushButton*>("btCancel")->click();
  });
  // Returns only when the dialog has been closed, so the step and the error box are done before
  // the checks below.
  window.findChild<QAction*>("mSettingsRandom")->trigger();
  EXPECT_EQ(seen.title, "Error");
  EXPECT_EQ(seen.text, "\"99999999999\" is not a whole number from -2147483648 to 2147483647.");
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(rseq.isVisible());
  // The minimum passed before the maximum failed, so it is kept in spite of Cancel, while the
  // maximum stays at its start value.
  EXPECT_EQ(window.iRandomMin, 7);
  EXPECT_EQ(window.iRandomMax, 500);
}

}  // namespace
}  // namespace helixia::testing
