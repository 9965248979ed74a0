// SPDX-License-Identifier: GPL-3.0-or-later
// TfDNA, the main window: the DNA, RNA and polypeptide boxes with their commands, the
// analysis panel, the translation report and the menu. It owns all state of a run.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/alphabet.h"
#include "core/motif_matches.h"
#include "core/random_generator.h"
#include "core/translation.h"
#include "text/box_positions.h"
#include "text/invalid_character.h"
#include "text/sequence_reader.h"
#include "ui/dialogs/dialogs.h"
#include "ui/widgets/codon_marks.h"

namespace Ui {
class TfDNA;
}

namespace helixia {

class FindBar;
class MatchMarks;
class SequenceEdit;

class TfGenCode;
class TfBases;
class TfRSeq;

class TfDNA : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window hidden and runs FormCreate.
  explicit TfDNA(Dialogs& dialogs, QWidget* parent = nullptr);
  ~TfDNA() override;

  // The genetic code window is created after this one; translations read its table.
  void UseGeneticCodeWindow(TfGenCode& genCode);
  // The base codes window is created after the genetic code window.
  void UseBasesWindow(TfBases& bases);

  // The random sequence dialog is created last; the Random buttons draw from the
  // window's own generator unless another source is handed in (tests script draws).
  void UseRandomDialog(TfRSeq& rseq);
  void UseRandomSource(RandomSource& random);

  // Loads the files named on the command line: the first one as the DNA box's Load
  // would after its dialog, or as the RNA box's when only the RNA reader accepts its
  // text. Several files are told to be one too many.
  void OpenFiles(const QStringList& paths);

  // The window's state; FormCreate sets the settings and folders.
  std::int32_t iRandomMin = 0;
  std::int32_t iRandomMax = 0;
  std::int32_t iUncertain = 0;
  std::int32_t iCodesPerLine = 0;
  std::int32_t iTranslStart = 0;
  std::int32_t iTranslEnd = 0;
  std::string sOpenDir;
  std::string sSaveDir;
  std::string sHeader;
  std::string sStopCodon;
  std::string sDNA;
  std::string sRNA;
  std::string sProtein;
  bool bLowercase = false;
  bool bExtended = false;
  bool bUnknownOnly = false;
  bool bStartCodon = false;
  bool bStopCodon = false;
  bool bCode3 = false;

 private:
  void FormCreate();
  void SetUpControls();
  void ConnectHandlers();
  void ConnectFileDrops(SequenceEdit& box, SequenceKind kind);

  // The handlers, by menu and panel, in the order ConnectHandlers binds them; each
  // group's comment names its file.

  // File menu (tf_dna.cpp).
  void mFileExitClick();

  // Settings menu (settings_commands.cpp).
  void mSettingsLCClick();
  void mSettingsExtendedClick();
  void mSettingsStartClick();
  void mSettingsStopClick();
  void mSettingsRandomClick();
  void mSettingsDisplayClick();

  // Tools menu (tools_commands.cpp); its six frames item is a panel of its own, below.
  void mToolsBaseCodesClick();
  void mToolsGenCodeClick();

  // Help menu (help_commands.cpp).
  void mHelpBiologyClick();
  void mHelpHelpClick();
  void mHelpAboutClick();

  // Sequence boxes: load, clear, editing done and save (sequence_box_commands.cpp).
  void btLoadDNAClick();
  void btLoadRNAClick();
  void btClearDNAClick();
  void btClearRNAClick();
  void edDNAEditingDone();
  void edRNAEditingDone();
  void btSaveDNAClick();
  void btSaveRNAClick();
  // Loads a file into the kind's box, from the Load button or a file dropped on the box.
  void LoadBox(SequenceKind kind);
  void LoadFile(SequenceKind kind, const QString& path);
  void LoadText(SequenceKind kind, std::string text);
  // Whether the text is rejected as DNA but gives an RNA sequence; nothing is shown.
  bool OnlyRnaAccepts(std::string_view text) const;
  void BoxFilesDropped();
  // Empties the boxes as the program's doing: they count as unchanged by the user.
  void EmptyBoxes(std::initializer_list<SequenceEdit*> boxes);
  void BoxEditingDone(SequenceKind kind);
  void SaveBox(SequenceKind kind);
  // Reads the kind's box into sHeader and the kind's sequence field, which it returns.
  const std::string& ReadBox(SequenceKind kind);
  // The same for a text as that box would hold it, reporting through the prompter.
  const std::string& ReadText(SequenceKind kind, std::string_view text, Prompter& prompter);
  // Keeps what a read gave in sHeader and the kind's sequence field, which it returns.
  const std::string& KeepRead(SequenceKind kind, SequenceText read);
  // Hands over those two fields for a read to reuse their room.
  SequenceText TakeRead(SequenceKind kind);
  // Shows sHeader and the sequence in the box, codesPerLine codes a line; longer lines than
  // the box can lay out quickly are shown broken.
  void ShowSequence(SequenceEdit& box, const std::string& sequence,
                    std::int32_t codesPerLine) const;
  void SetCaption(const QString& caption);
  // How a box's sequence came: loaded from a file, or typed or pasted by the user.
  enum class Origin { Loaded, Custom };
  QString HeaderCaption(SequenceKind kind, Origin origin) const;
  // Applies the save folder rule, shows the save dialog and keeps the chosen folder.
  std::optional<std::string> AskSaveFileName();
  SequenceEdit& BoxOf(SequenceKind kind) const;
  // The place of the kind's entry in the window's arrays kept per box.
  static std::size_t IndexOf(SequenceKind kind) { return static_cast<std::size_t>(kind); }
  std::string& SequenceOf(SequenceKind kind);

  // Random sequences (random_commands.cpp).
  void btRandomDNAClick();
  void btRandomRNAClick();
  void SeedRandomGenerator();
  void RandomBox(SequenceKind kind);

  // Transcription (transcription_commands.cpp).
  void btTranscriptionClick();
  void btRevComplClick();
  void btRevTranscriptionClick();
  // True when it showed a result.
  bool Transform(std::initializer_list<SequenceEdit*> emptied, SequenceKind source,
                 void (*routine)(std::string&), std::string& result, SequenceEdit& target);

  // Translation (translation_commands.cpp).
  void btTranslationRNAClick();
  void btCode3Click();
  void btSaveProteinClick();
  // Translates sRNA in the frame with the start and stop settings into sProtein,
  // iTranslStart, iTranslEnd and sStopCodon; a missing start codon is warned of.
  TranslationResult TranslateRna(std::int64_t frame);
  // Keeps a translation in sProtein, iTranslStart, iTranslEnd and sStopCodon.
  void KeepTranslation(const TranslationResult& result);
  // The translation's one warning, that no start codon was found, in the user's language.
  void WarnNoStartCodon();

  // Analysis panel (analysis_commands.cpp).
  void btAnalyzeClick();
  void SetUnknownRowShown(bool shown);

  // Six reading frames, from the Tools menu (six_frames_commands.cpp).
  void mToolsRFrames6Click();

  // Linked boxes and the position line (linked_boxes.cpp). After Transcribe and Reverse
  // transcribe base i of the DNA box is base i of the RNA box; after Translate and
  // 3-letter code each amino acid is linked with its codon. The box the user works in
  // selects what is linked in the others; an edit of either box of a pair ends the link.
  void edDNASelectionChange();
  void edRNASelectionChange();
  void edProteinSelectionChange();
  void edDNAChange();
  void edRNAChange();
  void edProteinChange();
  void edDNAEnter();
  void edRNAEnter();
  void edProteinEnter();
  void LinkBases();
  // Links the polypeptide box, each amino acid shown as codesPerAminoAcid codes, with
  // the codons of the stretch, and marks them in the RNA box.
  void LinkCodons(const TranslatedStretch& stretch, std::size_t codesPerAminoAcid);
  [[nodiscard]] std::optional<TranslatedStretch> LinkedStretch() const;
  void BoxSelectionChanged(SequenceKind kind);
  void BoxChanged(SequenceKind kind);
  void BoxEntered(SequenceKind kind);
  void FollowSelection(SequenceKind from);
  void SelectCodes(SequenceKind kind, Span codes);
  // Where the codes of the kind's box stand, found once after each change of its text;
  // a count of codes known from a read or a fill spares the search of an even layout.
  std::shared_ptr<const BoxLayout> Layout(SequenceKind kind,
                                          std::optional<std::size_t> codes = std::nullopt);
  void ShowPosition();
  // Selects the text in the kind's box, scrolled into view, and tells of it in the
  // position line for as long as it stays selected.
  void NotePosition(SequenceKind kind, Span text, const QString& line);
  // Joins the parts of the position line: "Base 5 of 90" and "3 bases selected".
  static QString WithPart(const QString& line, const QString& part);
  QString BasePosition(Span codes, std::size_t selected);
  QString AminoAcidPosition(Span codes, std::size_t selected);
  std::string CodesAt(SequenceKind kind, Span codes);

  // The find bar (find_commands.cpp): a motif searched in the box that last had the focus.
  void mToolsFindClick();
  void mToolsFindNextClick();
  void mToolsFindPreviousClick();
  void edMotifEdited();
  void chBothStrandsToggled();
  void findBarClosed();
  void FindPauseEnded();
  [[nodiscard]] SequenceKind FindTarget() const;
  // Names the box that is searched; matches of another box are dropped and counted anew.
  void RetargetFind();
  // While the bar is open, a box that gets the focus is searched instead, and the text of
  // the searched box is counted anew when it changes.
  void FindBoxEntered();
  void FoundTextChanged(SequenceKind kind);
  // Counts the motif anew after a pause, or on Return for a very large box; select tells
  // whether the first match from the caret is then selected.
  void ScheduleSearch(bool select);
  // Searches the target box and marks its matches; false when the motif holds no code.
  bool SearchMotif();
  // Tells in the bar, and is true, when the motif is too long to be searched.
  bool MotifTooLong();
  enum class Step { Next, Previous };
  void StepThroughMatches(Step step);
  void ShowMatch(const MotifMatch& match);
  QString MatchPosition(const MotifMatch& match) const;
  void DropMatches();
  // The first character the reader rejects in the kind's box, selected and told of by its
  // line and column in the box, or in the file it was loaded from when that is given.
  void ShowFirstInvalidCharacter(SequenceKind kind,
                                 std::optional<InvalidCharacter> inFile = std::nullopt);

  // The windows handed in after this one was built; a command that needs one that is
  // missing throws, so the error boundary reports it instead of the program crashing.
  TfGenCode& GenCodeWindow() const;
  TfBases& BasesWindow() const;
  TfRSeq& RandomDialog() const;

  std::unique_ptr<Ui::TfDNA> ui_;
  Dialogs& dialogs_;
  DialogsPrompter prompter_;
  TfGenCode* genCode_ = nullptr;
  TfBases* bases_ = nullptr;
  std::optional<RandomGenerator> generator_;
  RandomSource* random_ = nullptr;
  TfRSeq* rseq_ = nullptr;

  struct CodonLink {
    CodonMap codons;
    TranslatedStretch stretch;
  };
  std::array<std::shared_ptr<const BoxLayout>, 3> layouts_;
  bool basesLinked_ = false;
  std::optional<CodonLink> codonLink_;
  CodonMarks* rnaMarks_ = nullptr;
  std::optional<SequenceKind> positionBox_;  // the box the position line tells of
  struct PositionNote {
    SequenceKind box;
    Span text;
    QString line;
  };
  std::optional<PositionNote> positionNote_;

  struct FoundMatches {
    SequenceKind box;
    bool bothStrands = false;
    std::shared_ptr<const MotifMatches> matches;
  };
  FindBar* findBar_ = nullptr;
  std::array<MatchMarks*, 3> matchMarks_{};
  std::optional<FoundMatches> found_;
  struct SteppedMatch {
    SequenceKind box;
    Span text;
  };
  std::optional<SteppedMatch> steppedMatch_;  // the match the last step selected
  QTimer findPause_;
  bool selectAfterPause_ = false;
};

}  // namespace helixia
