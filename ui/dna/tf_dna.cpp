// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dna/tf_dna.h"

#include <QDir>

#include "text/save_folder.h"
#include "ui/dialogs/command_guard.h"
#include "ui/widgets/editing_done.h"
#include "ui/widgets/file_drop.h"
#include "ui/widgets/find_bar.h"
#include "ui/widgets/fixed_font.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/match_marks.h"
#include "ui/widgets/screen_fit.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// The client area in Qt's logical pixels, 96 to the inch; its controls scroll on a screen
// too small for it.
constexpr int kDesignWidth = 1060;
constexpr int kDesignClientHeight = 591;
// The width FitCodes gets once, at start-up. It equals the iCodesPerLine that FormCreate sets but
// is separate from it: a user who later asks for 100 codes per line changes the line breaks of the
// next display, not this value.
constexpr int kShownCodesPerLine = 72;
// How long typing in the find bar pauses before the motif is searched, in ms.
constexpr int kTypingPause = 300;

}  // namespace

// The order of the calls matters. setupUi makes the widgets the other steps reach through ui_,
// SetUpControls makes the find bar and marks, and ConnectHandlers then binds the find bar's
// signals, which needs findBar_ to be set. FormCreate gives the settings their first values before
// the constructor returns, so no command can run on unset ones.
TfDNA::TfDNA(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TfDNA>()),
      dialogs_(dialogs),
      prompter_(dialogs, this) {
  ui_->setupUi(this);
  SetUpControls();
  ConnectHandlers();
  FormCreate();
}

// Defined here because destroying ui_ needs the complete Ui::TfDNA, which ui_tf_dna.h supplies to
// this file.
TfDNA::~TfDNA() = default;

void TfDNA::SetUpControls() {
  // CustomizeWindowHint turns off the default title bar buttons, so just the listed ones appear
  // and the window has no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The position line, below the design's client area, adds its height to the window.
  ui_->sbPosition->addWidget(ui_->laPosition, 1);
  FitMainWindowToScreen(*this, QSize(kDesignWidth, kDesignClientHeight));
  // LinkCodons and BoxChanged use rnaMarks_ without a null check, so it has to be set before the
  // boxes' change signals are connected.
  rnaMarks_ = new CodonMarks(*ui_->edRNA);
  for (const SequenceKind kind : {SequenceKind::DNA, SequenceKind::RNA, SequenceKind::PROT}) {
    // IndexOf gives a box the same index here as in layouts_.
    matchMarks_[IndexOf(kind)] = new MatchMarks(BoxOf(kind));
  }
  findBar_ = new FindBar(this);
  addToolBar(Qt::BottomToolBarArea, findBar_);
  findBar_->hide();
  RetargetFind();
  // Starting a running QTimer begins its interval anew, so starts at 0 and 200 ms give a single
  // timeout, at 500 ms, and a single shot does not repeat after it.
  findPause_.setSingleShot(true);
  findPause_.setInterval(kTypingPause);
  // The find bar is the window's only tool bar, and has no menu to hide it by.
  setContextMenuPolicy(Qt::NoContextMenu);
  // Gives the line its first text without waiting for a signal from a box.
  ShowPosition();
  for (SequenceEdit* box : {ui_->edDNA, ui_->edRNA, ui_->edProtein}) {
    box->FitCodes(kShownCodesPerLine);
  }
  ui_->edTranslation->setFont(FixedPitchFont(kGridPixelSize));
  StyleGrid(*ui_->sgMolWeight, {82, 128, 128}, kGridPixelSize, true);
  StyleGrid(*ui_->sgBases, {83, 51, 51, 51, 50, 51}, kGridPixelSize, true);
}

// Connects the window's signals to its methods. Handlers without arguments go through bind; file
// drops carry a path and a box, so ConnectFileDrops connects them itself.
void TfDNA::ConnectHandlers() {
  // Every handler runs behind the error boundary.
  const auto bind = [this](auto* sender, auto signal, void (TfDNA::*handler)()) {
    // The lambda takes no parameters, so Qt drops the signal's own, such as the bool of clicked
    // and triggered. That lets one helper serve all these signals. With this as context, the
    // connection ends with the window.
    connect(sender, signal, this, [this, handler] {
      RunCommand(this, dialogs_, [this, handler] { (this->*handler)(); });
    });
  };
  // File menu (tf_dna.cpp).
  bind(ui_->mFileExit, &QAction::triggered, &TfDNA::mFileExitClick);

  // Settings menu (settings_commands.cpp).
  bind(ui_->mSettingsLC, &QAction::triggered, &TfDNA::mSettingsLCClick);
  // A user's click raises triggered, but setChecked from code does not, so code that changes a
  // check mark has to set the matching field as well.
  bind(ui_->mSettingsExtended, &QAction::triggered, &TfDNA::mSettingsExtendedClick);
  bind(ui_->mSettingsStart, &QAction::triggered, &TfDNA::mSettingsStartClick);
  bind(ui_->mSettingsStop, &QAction::triggered, &TfDNA::mSettingsStopClick);
  bind(ui_->mSettingsRandom, &QAction::triggered, &TfDNA::mSettingsRandomClick);
  bind(ui_->mSettingsDisplay, &QAction::triggered, &TfDNA::mSettingsDisplayClick);

  // Tools menu (tools_commands.cpp).
  bind(ui_->mToolsBaseCodes, &QAction::triggered, &TfDNA::mToolsBaseCodesClick);
  bind(ui_->mToolsGenCode, &QAction::triggered, &TfDNA::mToolsGenCodeClick);

  // Help menu (help_commands.cpp).
  bind(ui_->mHelpBiology, &QAction::triggered, &TfDNA::mHelpBiologyClick);
  bind(ui_->mHelpHelp, &QAction::triggered, &TfDNA::mHelpHelpClick);
  bind(ui_->mHelpAbout, &QAction::triggered, &TfDNA::mHelpAboutClick);

  // Sequence boxes (sequence_box_commands.cpp).
  bind(ui_->btLoadDNA, &QPushButton::clicked, &TfDNA::btLoadDNAClick);
  bind(ui_->btLoadRNA, &QPushButton::clicked, &TfDNA::btLoadRNAClick);
  bind(ui_->btClearDNA, &QPushButton::clicked, &TfDNA::btClearDNAClick);
  bind(ui_->btClearRNA, &QPushButton::clicked, &TfDNA::btClearRNAClick);
  // Leads to BoxEditingDone, which empties the other nucleic acid box and the polypeptide box
  // before it reads the edited one.
  bind(new EditingDoneWatcher(*ui_->edDNA), &EditingDoneWatcher::editingDone,
       &TfDNA::edDNAEditingDone);
  bind(new EditingDoneWatcher(*ui_->edRNA), &EditingDoneWatcher::editingDone,
       &TfDNA::edRNAEditingDone);
  bind(ui_->btSaveDNA, &QPushButton::clicked, &TfDNA::btSaveDNAClick);
  bind(ui_->btSaveRNA, &QPushButton::clicked, &TfDNA::btSaveRNAClick);
  // Just the DNA and RNA boxes load dropped files; the polypeptide box gets no watcher.
  ConnectFileDrops(*ui_->edDNA, SequenceKind::DNA);
  ConnectFileDrops(*ui_->edRNA, SequenceKind::RNA);

  // Random sequences (random_commands.cpp).
  bind(ui_->btRandomDNA, &QPushButton::clicked, &TfDNA::btRandomDNAClick);
  bind(ui_->btRandomRNA, &QPushButton::clicked, &TfDNA::btRandomRNAClick);

  // Transcription (transcription_commands.cpp).
  bind(ui_->btTranscription, &QPushButton::clicked, &TfDNA::btTranscriptionClick);
  bind(ui_->btRevCompl, &QPushButton::clicked, &TfDNA::btRevComplClick);
  bind(ui_->btRevTranscription, &QPushButton::clicked, &TfDNA::btRevTranscriptionClick);

  // Translation (translation_commands.cpp).
  bind(ui_->btTranslationRNA, &QPushButton::clicked, &TfDNA::btTranslationRNAClick);
  bind(ui_->btCode3, &QPushButton::clicked, &TfDNA::btCode3Click);
  bind(ui_->btSaveProtein, &QPushButton::clicked, &TfDNA::btSaveProteinClick);

  // Analysis panel (analysis_commands.cpp).
  bind(ui_->btAnalyze, &QPushButton::clicked, &TfDNA::btAnalyzeClick);

  // Six reading frames (six_frames_commands.cpp).
  bind(ui_->mToolsRFrames6, &QAction::triggered, &TfDNA::mToolsRFrames6Click);

  // Linked boxes and the position line (linked_boxes.cpp).
  bind(ui_->edDNA, &SequenceEdit::positionChanged, &TfDNA::edDNASelectionChange);
  bind(ui_->edRNA, &SequenceEdit::positionChanged, &TfDNA::edRNASelectionChange);
  bind(ui_->edProtein, &SequenceEdit::positionChanged, &TfDNA::edProteinSelectionChange);
  // These handlers discard the box's cached layout and the links built on it. Without them Layout
  // would keep mapping positions of the old text.
  bind(ui_->edDNA, &SequenceEdit::contentChanged, &TfDNA::edDNAChange);
  bind(ui_->edRNA, &SequenceEdit::contentChanged, &TfDNA::edRNAChange);
  bind(ui_->edProtein, &SequenceEdit::contentChanged, &TfDNA::edProteinChange);
  // Entering a box makes it the one the position line describes. Losing the focus is not bound, so
  // the line stays with that box while a button is used.
  bind(ui_->edDNA, &SequenceEdit::SCN_FOCUSIN, &TfDNA::edDNAEnter);
  bind(ui_->edRNA, &SequenceEdit::SCN_FOCUSIN, &TfDNA::edRNAEnter);
  bind(ui_->edProtein, &SequenceEdit::SCN_FOCUSIN, &TfDNA::edProteinEnter);

  // The find bar (find_commands.cpp).
  bind(ui_->mToolsFind, &QAction::triggered, &TfDNA::mToolsFindClick);
  bind(ui_->mToolsFindNext, &QAction::triggered, &TfDNA::mToolsFindNextClick);
  bind(ui_->mToolsFindPrevious, &QAction::triggered, &TfDNA::mToolsFindPreviousClick);
  bind(findBar_, &FindBar::motifEdited, &TfDNA::edMotifEdited);
  bind(findBar_, &FindBar::bothStrandsToggled, &TfDNA::chBothStrandsToggled);
  bind(findBar_, &FindBar::nextAsked, &TfDNA::mToolsFindNextClick);
  bind(findBar_, &FindBar::previousAsked, &TfDNA::mToolsFindPreviousClick);
  bind(findBar_, &FindBar::closed, &TfDNA::findBarClosed);
  bind(&findPause_, &QTimer::timeout, &TfDNA::FindPauseEnded);
}

// A dropped file loads once the drop is over, so the file manager is not kept waiting
// while a message is open.
void TfDNA::ConnectFileDrops(SequenceEdit& box, SequenceKind kind) {
  // Qt delivers a scroll area's drag and drop events to its viewport, so the watcher is given that
  // and not the box.
  auto* drops = new FileDropWatcher(*box.viewport());
  connect(
      drops, &FileDropWatcher::fileDropped, this,
      [this, kind](const QString& path) {
        // kind and path are captured by value because the slot runs later, from the event loop.
        // RunCommand is called here since this connection bypasses bind.
        RunCommand(this, dialogs_, [this, kind, path] { LoadFile(kind, path); });
      },
      Qt::QueuedConnection);
  connect(
      drops, &FileDropWatcher::severalFilesDropped, this,
      [this] { RunCommand(this, dialogs_, [this] { BoxFilesDropped(); }); }, Qt::QueuedConnection);
}

// Sets the defaults. It assigns the fields alone and leaves the menu's check marks as they are, so
// the marks in the form have to agree with the values here.
void TfDNA::FormCreate() {
  SetUnknownRowShown(false);
  // Just the first suggestion: LoadFile and OpenFiles replace it with the folder of the file they
  // are given.
  sOpenDir = SamplesFolder(QDir::currentPath().toStdString());
  sSaveDir.clear();
  bLowercase = true;
  bExtended = false;
  bUnknownOnly = false;
  bStartCodon = false;
  bStopCodon = false;
  bCode3 = false;
  iCodesPerLine = 72;
  iRandomMin = 100;
  iRandomMax = 500;
  // Has no effect at first: RandomBox passes 0 instead of this percentage while bExtended is
  // false.
  iUncertain = 10;
  // RandomBox dereferences random_ unchecked, so a source must be set before the first click.
  // UseRandomSource has to be called after this, or its source would be replaced.
  SeedRandomGenerator();
}

// close() sends the window a close event, as the title bar's button does, so both ways out take
// the same path.
void TfDNA::mFileExitClick() { close(); }

}  // namespace helixia
