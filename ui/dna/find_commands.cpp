// SPDX-License-Identifier: GPL-3.0-or-later
// The find bar: a motif searched in the box that last had the focus, every match counted
// and marked, the way from one match to the next, and a rejected text's first offending
// character shown.
#include <limits>

#include "core/motif_search.h"
#include "text/invalid_character.h"
#include "text/sequence_codes.h"
#include "ui/dna/tf_dna.h"
#include "ui/widgets/find_bar.h"
#include "ui/widgets/match_marks.h"
#include "ui/widgets/sequence_box.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// A search costs about the box's bytes times the motif's words of 64 codes. Up to this
// much it runs after a pause in typing, beyond it only on Return, so that typing a motif
// never waits for a genome to be searched.
constexpr long long kSearchedWhileTyping = 10'000'000;
constexpr long long kCodesPerWord = 64;
// Longer motifs are refused: at 100 Mbp one of this length takes about 0.3 s.
constexpr int kLongestMotif = 1000;

QString FindCaption(SequenceKind kind) {
  switch (kind) {
    case SequenceKind::DNA:
      return TfDNA::tr("Find in DNA:");
    case SequenceKind::RNA:
      return TfDNA::tr("Find in RNA:");
    case SequenceKind::PROT:
      break;
  }
  return TfDNA::tr("Find in polypeptide:");
}

QString MatchCount(std::size_t count) {
  if (count == 0) {
    return TfDNA::tr("No match");
  }
  return count == 1 ? TfDNA::tr("1 match") : TfDNA::tr("%1 matches").arg(count);
}

// The character as it can be read: a control character is given by its code point.
QString Readable(const std::string& character) {
  const QString text = QString::fromStdString(character);
  if (text.size() == 1 && !text[0].isPrint()) {
    return QStringLiteral("U+%1").arg(text[0].unicode(), 4, 16, QLatin1Char('0')).toUpper();
  }
  return text;
}

QString InvalidMotifCode(SequenceKind kind, const std::string& character) {
  //: %1 is the character of the motif that is no code.
  return (kind == SequenceKind::PROT ? TfDNA::tr("\"%1\" is not an amino acid code")
                                     : TfDNA::tr("\"%1\" is not a base code"))
      .arg(Readable(character));
}

QString StrandName(Strand strand) {
  switch (strand) {
    case Strand::Forward:
      return TfDNA::tr("forward strand");
    case Strand::Reverse:
      return TfDNA::tr("reverse strand");
    case Strand::Both:
      break;
  }
  return TfDNA::tr("both strands");
}

}  // namespace

void TfDNA::mToolsFindClick() {
  RetargetFind();
  findBar_->Open();
}

void TfDNA::mToolsFindNextClick() { StepThroughMatches(Step::Next); }

void TfDNA::mToolsFindPreviousClick() { StepThroughMatches(Step::Previous); }

void TfDNA::edMotifEdited() {
  steppedMatch_.reset();
  DropMatches();
  ScheduleSearch(true);
}

void TfDNA::chBothStrandsToggled() { edMotifEdited(); }

// The match last stepped to stays known, so that F3 goes on from it.
void TfDNA::findBarClosed() {
  DropMatches();
  BoxOf(FindTarget()).setFocus(Qt::OtherFocusReason);
}

void TfDNA::FindPauseEnded() {
  if (found_ || findBar_->isHidden()) {
    return;
  }
  if (selectAfterPause_) {
    StepThroughMatches(Step::Next);
  } else {
    SearchMotif();
  }
}

SequenceKind TfDNA::FindTarget() const { return positionBox_.value_or(SequenceKind::DNA); }

void TfDNA::RetargetFind() {
  const SequenceKind kind = FindTarget();
  findBar_->SetTarget(FindCaption(kind), kind != SequenceKind::PROT);
  if (!found_ || found_->box != kind) {
    DropMatches();
    ScheduleSearch(false);
  }
}

void TfDNA::FindBoxEntered() {
  if (!findBar_->isHidden()) {
    RetargetFind();
  }
}

void TfDNA::FoundTextChanged(SequenceKind kind) {
  if (steppedMatch_ && steppedMatch_->box == kind) {
    steppedMatch_.reset();
  }
  if (!findBar_->isHidden() && kind == FindTarget()) {
    DropMatches();
    ScheduleSearch(false);
  }
}

bool TfDNA::MotifTooLong() {
  if (findBar_->Motif().size() <= kLongestMotif) {
    return false;
  }
  findBar_->ShowProblem(tr("A motif has at most %1 characters").arg(kLongestMotif));
  return true;
}

void TfDNA::ScheduleSearch(bool select) {
  findPause_.stop();
  if (findBar_->Motif().isEmpty()) {
    findBar_->ShowCount({});
    return;
  }
  if (MotifTooLong()) {
    return;
  }
  const long long words = (findBar_->Motif().size() + kCodesPerWord - 1) / kCodesPerWord;
  if (BoxOf(FindTarget()).length() * words > kSearchedWhileTyping) {
    findBar_->ShowCount(tr("Press Return to search"));
    return;
  }
  selectAfterPause_ = select;
  findPause_.start();
}

bool TfDNA::SearchMotif() {
  findPause_.stop();
  if (MotifTooLong()) {
    return false;
  }
  const SequenceKind kind = FindTarget();
  const std::string codes = SequenceCodes(SequenceBox(BoxOf(kind)).Text());
  const bool bothStrands = findBar_->BothStrands();
  MotifSearchResult result =
      FindMotif(kind, codes, findBar_->Motif().toStdString(),
                {.bothStrands = bothStrands, .threeLetter = kind == SequenceKind::PROT && bCode3});
  if (!result.invalidCode.empty()) {
    findBar_->ShowProblem(InvalidMotifCode(kind, result.invalidCode));
    return false;
  }
  found_ = FoundMatches{kind, bothStrands,
                        std::make_shared<const MotifMatches>(std::move(result.matches))};
  matchMarks_[IndexOf(kind)]->Mark(Layout(kind, codes.size()), found_->matches);
  findBar_->ShowCount(MatchCount(found_->matches->Count()));
  return true;
}

// From the match selected, or else from the caret, to the next or the previous match; past
// the last one back to the first, and the other way round.
void TfDNA::StepThroughMatches(Step step) {
  findPause_.stop();
  if (findBar_->isHidden()) {
    RetargetFind();
    findBar_->show();
  }
  if (findBar_->Motif().isEmpty()) {
    findBar_->Open();
    return;
  }
  if (!found_ && !SearchMotif()) {
    return;
  }
  const MotifMatches& matches = *found_->matches;
  if (matches.Count() == 0) {
    return;
  }
  // From the match the last step selected, while it stays selected (also after the bar was
  // closed on it); otherwise a new motif's first match may be the one selected.
  const Span selected = BoxOf(found_->box).Selection();
  const std::size_t from = Layout(found_->box)->CodesBefore(selected.begin);
  const bool onMatch =
      steppedMatch_ && steppedMatch_->box == found_->box && steppedMatch_->text == selected;
  std::optional<MotifMatch> match;
  if (step == Step::Next) {
    match = matches.NextFrom(onMatch ? from + 1 : from);
    if (!match) {
      match = matches.NextFrom(0);
    }
  } else {
    match = matches.LastBefore(from);
    if (!match) {
      match = matches.LastBefore(std::numeric_limits<std::size_t>::max());
    }
  }
  ShowMatch(*match);
}

void TfDNA::ShowMatch(const MotifMatch& match) {
  const Span text = Layout(found_->box)->TextOf({match.start, match.start + match.length});
  matchMarks_[IndexOf(found_->box)]->SetCurrent(match);
  steppedMatch_ = SteppedMatch{found_->box, text};
  NotePosition(found_->box, text, MatchPosition(match));
  FollowSelection(found_->box);
}

// "Match 3 of 12 at bases 1234-1239, reverse strand", or at amino acids.
QString TfDNA::MatchPosition(const MotifMatch& match) const {
  const bool bases = found_->box != SequenceKind::PROT;
  const std::size_t unit = !bases && bCode3 ? 3 : 1;
  const std::size_t number = found_->matches->CountBefore(match.start) + 1;
  const std::size_t count = found_->matches->Count();
  const std::size_t first = match.start / unit + 1;
  const std::size_t last = (match.start + match.length) / unit;
  QString line;
  if (first == last) {
    line = (bases ? tr("Match %1 of %2 at base %3") : tr("Match %1 of %2 at amino acid %3"))
               .arg(number)
               .arg(count)
               .arg(first);
  } else {
    line = (bases ? tr("Match %1 of %2 at bases %3-%4") : tr("Match %1 of %2 at amino acids %3-%4"))
               .arg(number)
               .arg(count)
               .arg(first)
               .arg(last);
  }
  return found_->bothStrands ? WithPart(line, StrandName(match.strand)) : line;
}

// The position line stops telling of a match that is no longer counted.
void TfDNA::DropMatches() {
  findPause_.stop();
  if (found_) {
    matchMarks_[IndexOf(found_->box)]->Clear();
    if (positionNote_ && positionNote_->box == found_->box) {
      positionNote_.reset();
      ShowPosition();
    }
    found_.reset();
  }
}

void TfDNA::ShowFirstInvalidCharacter(SequenceKind kind, std::optional<InvalidCharacter> inFile) {
  const std::optional<InvalidCharacter> invalid =
      FirstInvalidCharacter(kind, SequenceBox(BoxOf(kind)).Text(), bLowercase, bExtended);
  if (invalid) {
    const InvalidCharacter& told = inFile.value_or(*invalid);
    NotePosition(
        kind, {invalid->offset, invalid->offset + invalid->length},
        tr("First invalid character at line %1, column %2").arg(told.line).arg(told.column));
  }
}

}  // namespace helixia
