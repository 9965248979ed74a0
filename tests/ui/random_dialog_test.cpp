// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QClipboard>
#include <limits>

#include "ui/rseq/tf_rseq.h"
#include "window_fixture.h"

namespace helixia::testing {
namespace {

// The window's four random sequence settings as one value, so a test can compare them in a single
// step. The braces in the case tables follow this member order.
struct Settings {
  std::int32_t minimum;
  std::int32_t maximum;
  std::int32_t uncertain;
  bool unknownOnly;
  bool operator==(const Settings&) const = default;
};

// GoogleTest prints a failed comparison through this; the start values come out as 100/500/10/0.
std::ostream& operator<<(std::ostream& os, const Settings& s) {
  return os << s.minimum << "/" << s.maximum << "/" << s.uncertain << "/" << s.unknownOnly;
}

// The main window with its random sequence dialog; the dialog's steps run while it shows.
class RandomDialog : public WindowTest {
 protected:
  // The body runs after rseq is built, although rseq is declared at the end of the class, so the
  // window gets a finished dialog.
  RandomDialog() { window.UseRandomDialog(rseq); }

  template <typename Widget>
  Widget& Control(const char* name) {
    auto* widget = rseq.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      ADD_FAILURE() << "no control " << name;
      // A reference cannot be null, so a missing control ends the test with an exception after the
      // failure is noted.
      throw std::runtime_error(name);
    }
    return *widget;
  }
  QLineEdit& Edit(const char* name) { return Control<QLineEdit>(name); }
  void Press(const char* button) {
    QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
  }
  // Types the three entries over what the edits hold; a text with other characters than
  // digits goes in as a paste from elsewhere would.
  void Enter(const QString& minimum, const QString& maximum, const QString& uncertain) {
    // setText goes past the limits on typing and pasting that EditsTakeOnlyDigitsTypedOrPasted
    // checks. That is how texts like "-3" or "8.5" reach the OK button in the tests below.
    Edit("edMin").setText(minimum);
    Edit("edMax").setText(maximum);
    Edit("edUncertain").setText(uncertain);
  }
  [[nodiscard]] Settings WindowSettings() const {
    return {window.iRandomMin, window.iRandomMax, window.iUncertain, window.bUnknownOnly};
  }
  // Opens the dialog from the menu and runs the steps in it.
  void WithDialog(std::function<void()> steps) {
    // The steps are registered before the menu item opens the dialog. Every caller's steps end by
    // closing the dialog, and the checks after WithDialog rely on them having run.
    dialogs.WhileShown([steps = std::move(steps)](QDialog&) { steps(); });
    Trigger("mSettingsRandom");
  }

  TfRSeq rseq{dialogs};
};

TEST_F(RandomDialog, IsBuiltHiddenWithItsDesignedControls) {
  EXPECT_FALSE(rseq.isVisible());
  EXPECT_EQ(rseq.windowTitle(), "Random sequences");
  EXPECT_EQ(rseq.size(), QSize(474, 176));
  EXPECT_FALSE(rseq.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(rseq.windowFlags() & Qt::WindowMinimizeButtonHint);
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"Label1", "Random sequences properties:"},
      {"Label2", "Minimum length"},
      {"Label3", "Maximum length"},
      {"Label4", "bases"},
      {"Label5", "bases"},
      {"Label6", "Uncertain bases"},
      {"Label7", "%"}};
  for (const auto& [name, text] : labels) {
    EXPECT_EQ(Control<QLabel>(name).text(), text) << name;
  }
  EXPECT_TRUE(Control<QLabel>("Label1").font().underline());
  EXPECT_EQ(Control<QCheckBox>("cbUnknownOnly").text(), " Unknown bases only");
  EXPECT_EQ(Control<QPushButton>("btOK").text(), "OK");
  EXPECT_EQ(Control<QPushButton>("btCancel").text(), "Cancel");
  // Cancel is left out of the Tab order; it can still be clicked.
  EXPECT_FALSE(Control<QPushButton>("btCancel").focusPolicy() & Qt::TabFocus);
  for (const char* name : {"edMin", "edMax", "edUncertain"}) {
    EXPECT_TRUE(Edit(name).alignment() & Qt::AlignRight) << name;
  }
  QLineEdit& message = Edit("edMess");
  // Qt applies style settings to a widget when it is polished, normally at its first show. The
  // dialog is still hidden here, so the red text colour could not be relied on without this call.
  message.ensurePolished();
  EXPECT_TRUE(message.isHidden());
  EXPECT_TRUE(message.isReadOnly());
  EXPECT_EQ(message.focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(message.palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(RandomDialog, EditsTakeOnlyDigitsTypedOrPasted) {
  WithDialog([&] {
    for (const char* name : {"edMin", "edMax", "edUncertain"}) {
      // The edits open with the window's settings in them, so they are emptied before typing.
      Edit(name).clear();
      QTest::keyClicks(&Edit(name), "-1+2 a3.");
      // Typed characters are filtered one by one: from "-1+2 a3." the three digits remain.
      EXPECT_EQ(Edit(name).text(), "123") << name;
      QApplication::clipboard()->setText("-5");
      Edit(name).paste();
      // A paste is taken or refused as a whole: "-5" adds nothing, not even its digit.
      EXPECT_EQ(Edit(name).text(), "123") << name;
      QApplication::clipboard()->setText("45");
      Edit(name).paste();
      // The cursor stands behind "123", so the accepted paste of 45 is appended.
      EXPECT_EQ(Edit(name).text(), "12345") << name;
    }
    Press("btCancel");
  });
}

TEST_F(RandomDialog, ShowsTheWindowsSettingsAndOkStoresTheEntries) {
  // Differs from the default, so the checked box below proves that the value came from the window.
  window.bUnknownOnly = true;
  WithDialog([&] {
    EXPECT_EQ(Edit("edMin").text(), "100");
    EXPECT_EQ(Edit("edMax").text(), "500");
    EXPECT_EQ(Edit("edUncertain").text(), "10");
    EXPECT_TRUE(Control<QCheckBox>("cbUnknownOnly").isChecked());
    Enter("20", "30", "40");
    Control<QCheckBox>("cbUnknownOnly").setChecked(false);
    Press("btOK");
  });
  // The log holds the dialog and nothing else, so OK raised no message.
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"modal|Random sequences"});
  EXPECT_EQ(WindowSettings(), (Settings{20, 30, 40, false}));
}

struct AcceptedCase {
  const char* name;
  const char* minimum;
  const char* maximum;
  const char* uncertain;
  // The last value is true in every row because the test checks the box before it presses OK.
  Settings stored;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }

class AcceptedEntries : public RandomDialog, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedEntries, CloseTheDialog) {
  const AcceptedCase& c = GetParam();
  WithDialog([&] {
    Enter(c.minimum, c.maximum, c.uncertain);
    Control<QCheckBox>("cbUnknownOnly").setChecked(true);
    Press("btOK");
  });
  EXPECT_EQ(WindowSettings(), c.stored);
  // Any child of a closed dialog is invisible, so isHidden is asked instead: it tells whether the
  // edit itself is hidden.
  EXPECT_TRUE(Edit("edMess").isHidden());
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Leading zeros do not switch to octal: "0008" and "09" are stored as 8 and 9. The largest 32-bit
// maximum passes here; its length is refused later, when a random sequence is asked for.
INSTANTIATE_TEST_SUITE_P(
    Entries, AcceptedEntries,
    ::testing::Values(
        AcceptedCase{"shortest length and no uncertain bases", "1", "1", "0", {1, 1, 0, true}},
        AcceptedCase{"maximum equal to the minimum and all uncertain",
                     "50",
                     "50",
                     "100",
                     {50, 50, 100, true}},
        AcceptedCase{"leading zeros", "007", "0008", "09", {7, 8, 9, true}},
        AcceptedCase{"largest 32-bit maximum", "1", "2147483647", "5", {1, 2147483647, 5, true}}));

struct RefusedCase {
  const char* name;
  const char* minimum;
  const char* maximum;
  const char* uncertain;
  const char* message;
  // The object name of the edit that must hold the focus after the refused OK.
  const char* focus;
  Settings afterCancel;  // from the start values 100, 500, 10, false
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedEntries : public RandomDialog, public ::testing::WithParamInterface<RefusedCase> {};

// OK checks minimum, maximum and percentage in that order and stores each one that passes before
// it looks at the next. Cancel does not take those back: 50 and 10 are refused for the maximum,
// yet the minimum stays at 50.
TEST_P(RefusedEntries, ShowTheirMessageMoveTheFocusAndKeepWhatPassed) {
  const RefusedCase& c = GetParam();
  WithDialog([&] {
    Enter(c.minimum, c.maximum, c.uncertain);
    Control<QCheckBox>("cbUnknownOnly").setChecked(true);
    Press("btOK");
    EXPECT_TRUE(rseq.isVisible());
    EXPECT_TRUE(Edit("edMess").isVisible());
    EXPECT_EQ(Edit("edMess").text(), c.message);
    // Shown whole from its first letter, not scrolled to its end.
    EXPECT_EQ(Edit("edMess").cursorPosition(), 0);
    // The message has to fit the edit's width with 8 pixels to spare, or its end would be cut off.
    EXPECT_LE(Edit("edMess").fontMetrics().horizontalAdvance(c.message),
              Edit("edMess").contentsRect().width() - 8);
    EXPECT_TRUE(Edit(c.focus).hasFocus()) << "focus on " << c.focus;
    Press("btCancel");
  });
  // The check box was set in each case, but its value is not stored when an entry is refused.
  EXPECT_EQ(WindowSettings(), c.afterCancel);
  EXPECT_TRUE(dialogs.Messages().empty());
}

const char* const kMinimumMessage = "Missing or invalid sequence minimum length";
const char* const kMaximumMessage = "Missing or invalid sequence maximum length";
const char* const kPercentMessage = "Missing or invalid percentage of uncertain bases";

// An empty text or a number out of range gives the message in the dialog; a text that cannot be
// converted takes the other way, tested in NotANumber. With an empty minimum the "x" in the
// maximum is never reached, so no error report comes of it.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedEntries,
    ::testing::Values(
        RefusedCase{"minimum 0", "0", "10", "5", kMinimumMessage, "edMin", {100, 500, 10, false}},
        RefusedCase{
            "minimum empty", "", "10", "5", kMinimumMessage, "edMin", {100, 500, 10, false}},
        RefusedCase{"negative minimum pasted",
                    "-3",
                    "10",
                    "5",
                    kMinimumMessage,
                    "edMin",
                    {100, 500, 10, false}},
        RefusedCase{"empty minimum before an invalid maximum",
                    "",
                    "x",
                    "5",
                    kMinimumMessage,
                    "edMin",
                    {100, 500, 10, false}},
        RefusedCase{"maximum below the minimum",
                    "50",
                    "10",
                    "5",
                    kMaximumMessage,
                    "edMax",
                    {50, 500, 10, false}},
        RefusedCase{
            "maximum one below", "11", "10", "5", kMaximumMessage, "edMax", {11, 500, 10, false}},
        RefusedCase{"minimum above the kept maximum",
                    "1000",
                    "10",
                    "5",
                    kMaximumMessage,
                    "edMax",
                    {1000, 500, 10, false}},
        RefusedCase{"maximum empty", "5", "", "5", kMaximumMessage, "edMax", {5, 500, 10, false}},
        RefusedCase{
            "percentage 101", "5", "5", "101", kPercentMessage, "edUncertain", {5, 5, 10, false}},
        RefusedCase{
            "percentage empty", "5", "6", "", kPercentMessage, "edUncertain", {5, 6, 10, false}},
        RefusedCase{"negative percentage pasted",
                    "5",
                    "6",
                    "-1",
                    kPercentMessage,
                    "edUncertain",
                    {5, 6, 10, false}}));

TEST_F(RandomDialog, AMinimumAboveTheMaximumLeftByCancelStillMakesASequence) {
  WithDialog([&] {
    Enter("1000", "10", "5");
    Press("btOK");
    Press("btCancel");
  });
  // An ASSERT, as the length checks below only mean something with the minimum above the maximum.
  ASSERT_EQ(WindowSettings(), (Settings{1000, 500, 10, false}));
  Click("btRandomDNA");
  // The minimum of 1000 is used: 333 codons make 999 bases, or 1002 with a stop codon.
  EXPECT_GE(window.sDNA.size(), 999U);
  EXPECT_LE(window.sDNA.size(), 1002U);
}

struct NotANumberCase {
  const char* name;
  const char* minimum;
  const char* maximum;
  const char* text;  // the one that fails the conversion
  Settings afterCancel;
};

void PrintTo(const NotANumberCase& c, std::ostream* os) { *os << c.name; }

class NotANumber : public RandomDialog, public ::testing::WithParamInterface<NotANumberCase> {};

// A text that fails the conversion is reported through Dialogs as an error, not in edMess. The
// dialog stays open, and a minimum that was converted before a bad maximum is already stored.
TEST_P(NotANumber, GoesToTheErrorReportAndTheDialogStaysOpen) {
  const NotANumberCase& c = GetParam();
  WithDialog([&] {
    Enter(c.minimum, c.maximum, "5");
    Press("btOK");
    EXPECT_TRUE(rseq.isVisible());
    EXPECT_TRUE(Edit("edMess").isHidden());
    Press("btCancel");
  });
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"Error|\"" + std::string(c.text) +
                                     "\" is not a whole number from -2147483648 to "
                                     "2147483647.|error"});
  EXPECT_EQ(WindowSettings(), c.afterCancel);
}

// 2147483648 is one more than a signed 32-bit number holds. "12a" is refused whole and not read as
// 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotANumber,
    ::testing::Values(
        NotANumberCase{
            "minimum of eleven digits", "99999999999", "5", "99999999999", {100, 500, 10, false}},
        NotANumberCase{"maximum one above the 32-bit range",
                       "7",
                       "2147483648",
                       "2147483648",
                       {7, 500, 10, false}},
        NotANumberCase{"pasted letters", "12a", "5", "12a", {100, 500, 10, false}},
        NotANumberCase{"pasted decimal", "7", "8.5", "8.5", {7, 500, 10, false}}));

TEST_F(RandomDialog, CancelTheCloseBoxAndEscapeKeepTheSettings) {
  // The Escape key is sent to an edit, so it also has to get through from there to the dialog.
  const std::vector<std::function<void()>> closings = {
      [&] { Press("btCancel"); }, [&] { rseq.close(); },
      [&] { QTest::keyClick(&Edit("edMin"), Qt::Key_Escape); }};
  for (const auto& closeIt : closings) {
    WithDialog([&] {
      Enter("1", "2", "3");
      Control<QCheckBox>("cbUnknownOnly").setChecked(true);
      closeIt();
    });
    // Checked after each way of closing, so a failure belongs to the one just tried.
    EXPECT_EQ(WindowSettings(), (Settings{100, 500, 10, false}));
  }
}

TEST_F(RandomDialog, TheMessageStaysUntilAnOkSucceeds) {
  WithDialog([&] {
    Enter("0", "1", "1");
    Press("btOK");
    Press("btCancel");
  });
  WithDialog([&] {
    // The message from the first visit is still there: closing with Cancel and opening again do
    // not clear it.
    EXPECT_TRUE(Edit("edMess").isVisible());
    EXPECT_EQ(Edit("edMess").text(), kMinimumMessage);
    Press("btOK");  // the refilled start values pass
    EXPECT_FALSE(rseq.isVisible());
  });
  // Only the successful OK hid the edit; the closed dialog alone would not make isHidden true.
  EXPECT_TRUE(Edit("edMess").isHidden());
}

TEST_F(RandomDialog, EveryActivationRefillsTheEditsFromTheFields) {
  WithDialog([&] {
    Enter("1", "2", "3");
    Control<QCheckBox>("cbUnknownOnly").setChecked(true);
    // The user switches to another window and back: the typing is lost.
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    // Changed behind the edits while the dialog is inactive, so 44 can only appear if the
    // activation reads the field again.
    rseq.iMin = 44;
    QApplication::setActiveWindow(&rseq);
    // The refill comes with the activation, so the edits are read only after the window system has
    // delivered it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rseq));
    EXPECT_EQ(Edit("edMin").text(), "44");
    EXPECT_EQ(Edit("edMax").text(), "500");
    EXPECT_EQ(Edit("edUncertain").text(), "10");
    EXPECT_FALSE(Control<QCheckBox>("cbUnknownOnly").isChecked());
    // Stores the refilled values; of the typed 1, 2 and 3 nothing is left.
    Press("btOK");
  });
  EXPECT_EQ(WindowSettings(), (Settings{44, 500, 10, false}));
  // A change in the main window between two visits must show up in the edits at the next opening.
  window.iRandomMax = 900;
  WithDialog([&] {
    EXPECT_EQ(Edit("edMax").text(), "900");
    Press("btCancel");
  });
}

}  // namespace
}  // namespace helixia::testing
