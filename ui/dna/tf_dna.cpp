// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dna/tf_dna.h"

#include <QDir>

#include "text/save_folder.h"
#include "ui/bases/tf_bases.h"
#include "ui/dialogs/command_guard.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/widgets/editing_done.h"
#include "ui/widgets/file_drop.h"
#include "ui/widgets/fixed_font.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/reference_window.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

constexpr int kDesignWidth = 1325;
constexpr int kDesignClientHeight = 739;
constexpr int kShownCodesPerLine = 72;

}  // namespace

TfDNA::TfDNA(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TfDNA>()),
      dialogs_(dialogs),
      prompter_(dialogs, this) {
  ui->setupUi(this);
  SetUpControls();
  ConnectHandlers();
  FormCreate();
}

TfDNA::~TfDNA() = default;

void TfDNA::UseGeneticCodeWindow(TfGenCode& genCode) { genCode_ = &genCode; }

void TfDNA::UseBasesWindow(TfBases& bases) { bases_ = &bases; }

void TfDNA::SetUpControls() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kDesignWidth, kDesignClientHeight + menuBar()->sizeHint().height());
  for (SequenceEdit* box : {ui->edDNA, ui->edRNA, ui->edProtein}) {
    box->FitCodes(kShownCodesPerLine);
  }
  ui->edTranslation->setFont(FixedPitchFont(kGridPixelSize));
  StyleGrid(*ui->sgMolWeight, {103, 160, 160}, kGridPixelSize, true);
  StyleGrid(*ui->sgBases, {104, 64, 64, 64, 63, 64}, kGridPixelSize, true);
}

void TfDNA::ConnectHandlers() {
  // Every handler runs behind the error boundary.
  const auto bind = [this](auto* sender, auto signal, void (TfDNA::*handler)()) {
    connect(sender, signal, this, [this, handler] {
      RunCommand(this, dialogs_, [this, handler] { (this->*handler)(); });
    });
  };
  bind(ui->mFileExit, &QAction::triggered, &TfDNA::mFileExitClick);
  bind(ui->mSettingsLC, &QAction::triggered, &TfDNA::mSettingsLCClick);
  bind(ui->mSettingsExtended, &QAction::triggered, &TfDNA::mSettingsExtendedClick);
  bind(ui->mSettingsStart, &QAction::triggered, &TfDNA::mSettingsStartClick);
  bind(ui->mSettingsStop, &QAction::triggered, &TfDNA::mSettingsStopClick);
  bind(ui->mToolsGenCode, &QAction::triggered, &TfDNA::mToolsGenCodeClick);

  bind(ui->btLoadDNA, &QPushButton::clicked, &TfDNA::btLoadDNAClick);
  bind(ui->btLoadRNA, &QPushButton::clicked, &TfDNA::btLoadRNAClick);
  bind(ui->btClearDNA, &QPushButton::clicked, &TfDNA::btClearDNAClick);
  bind(ui->btClearRNA, &QPushButton::clicked, &TfDNA::btClearRNAClick);
  bind(ui->btSaveDNA, &QPushButton::clicked, &TfDNA::btSaveDNAClick);
  bind(ui->btSaveRNA, &QPushButton::clicked, &TfDNA::btSaveRNAClick);
  bind(new EditingDoneWatcher(*ui->edDNA), &EditingDoneWatcher::editingDone,
       &TfDNA::edDNAEditingDone);
  bind(new EditingDoneWatcher(*ui->edRNA), &EditingDoneWatcher::editingDone,
       &TfDNA::edRNAEditingDone);

  ConnectFileDrops(*ui->edDNA, SequenceKind::DNA);
  ConnectFileDrops(*ui->edRNA, SequenceKind::RNA);

  bind(ui->btTranscription, &QPushButton::clicked, &TfDNA::btTranscriptionClick);
  bind(ui->btRevCompl, &QPushButton::clicked, &TfDNA::btRevComplClick);
  bind(ui->btRevTranscription, &QPushButton::clicked, &TfDNA::btRevTranscriptionClick);

  bind(ui->btTranslationRNA, &QPushButton::clicked, &TfDNA::btTranslationRNAClick);
  bind(ui->btCode3, &QPushButton::clicked, &TfDNA::btCode3Click);
  bind(ui->btSaveProtein, &QPushButton::clicked, &TfDNA::btSaveProteinClick);

  bind(ui->btAnalyze, &QPushButton::clicked, &TfDNA::btAnalyzeClick);
  bind(ui->mToolsBaseCodes, &QAction::triggered, &TfDNA::mToolsBaseCodesClick);
  bind(ui->mSettingsDisplay, &QAction::triggered, &TfDNA::mSettingsDisplayClick);
  bind(ui->mHelpBiology, &QAction::triggered, &TfDNA::mHelpBiologyClick);
  bind(ui->mHelpHelp, &QAction::triggered, &TfDNA::mHelpHelpClick);
  bind(ui->mHelpAbout, &QAction::triggered, &TfDNA::mHelpAboutClick);
  bind(ui->btRandomDNA, &QPushButton::clicked, &TfDNA::btRandomDNAClick);
  bind(ui->btRandomRNA, &QPushButton::clicked, &TfDNA::btRandomRNAClick);
  bind(ui->mSettingsRandom, &QAction::triggered, &TfDNA::mSettingsRandomClick);
  bind(ui->mToolsRFrames6, &QAction::triggered, &TfDNA::mToolsRFrames6Click);
}

// A dropped file loads once the drop is over, so the file manager is not kept waiting
// while a message is open.
void TfDNA::ConnectFileDrops(SequenceEdit& box, SequenceKind kind) {
  auto* drops = new FileDropWatcher(*box.viewport());
  connect(
      drops, &FileDropWatcher::fileDropped, this,
      [this, kind](const QString& path) {
        RunCommand(this, dialogs_, [this, kind, path] { LoadFile(kind, path); });
      },
      Qt::QueuedConnection);
  connect(
      drops, &FileDropWatcher::severalFilesDropped, this,
      [this] { RunCommand(this, dialogs_, [this] { BoxFilesDropped(); }); }, Qt::QueuedConnection);
}

void TfDNA::FormCreate() {
  SetUnknownRowShown(false);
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
  iUncertain = 10;
  SeedRandomGenerator();
}

// The GC row sits one row below a shown Unknown row, or takes its place when hidden.
void TfDNA::SetUnknownRowShown(bool shown) {
  const QWidgetList unknownRow = {ui->laUnknown, ui->edUnknown, ui->laUUnknown, ui->edUnknownP,
                                  ui->laUUnknownP};
  for (QWidget* control : unknownRow) {
    control->setVisible(shown);
  }
  const int offset = shown ? 40 : 6;
  ui->laGC->move(ui->laGC->x(), ui->laUnknown->y() + offset);
  ui->edGC->move(ui->edGC->x(), ui->edUnknown->y() + offset);
  ui->laUGC->move(ui->laUGC->x(), ui->laUUnknown->y() + offset);
}

void TfDNA::mFileExitClick() { close(); }

void TfDNA::mSettingsLCClick() { bLowercase = ui->mSettingsLC->isChecked(); }

void TfDNA::mSettingsExtendedClick() { bExtended = ui->mSettingsExtended->isChecked(); }

void TfDNA::mSettingsStartClick() {
  const bool checked = ui->mSettingsStart->isChecked();
  // Translating from the first start codon ignores the reading frame.
  ui->laRFrame->setVisible(!checked);
  ui->cobRFrame->setVisible(!checked);
  bStartCodon = checked;
}

void TfDNA::mSettingsStopClick() { bStopCodon = ui->mSettingsStop->isChecked(); }

void TfDNA::mToolsGenCodeClick() { ToggleWindow(*genCode_); }

void TfDNA::mToolsBaseCodesClick() { ToggleWindow(*bases_); }

}  // namespace helixia
