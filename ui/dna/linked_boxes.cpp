// SPDX-License-Identifier: GPL-3.0-or-later
// The linked DNA, RNA and polypeptide boxes, the marks of the translated stretch in the
// RNA box and the position line at the bottom of the window.
#include <algorithm>

#include "core/translation.h"
#include "ui/dna/tf_dna.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/sequence_box.h"
#include "ui_tf_dna.h"

namespace helixia {
namespace {

// The codes of a stretch of text, line breaks left out; bases in capitals, as read.
std::string CodesOfText(SequenceKind kind, std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  if (kind != SequenceKind::PROT) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
  }
  return text;
}

// The three-letter name of an amino acid shown in one or in three letters.
QString AminoAcidName(const std::string& code) {
  const std::string name = code.size() == 1 ? std::string(ThreeLetterCode(code[0])) : code;
  return name == "___" ? TfDNA::tr("stop") : QString::fromStdString(name);
}

}  // namespace

// The position line's parts, each a phrase of its own, joined as a list.
QString TfDNA::WithPart(const QString& line, const QString& part) {
  //: Joins the parts of the position line: "Base 5 of 90" and "3 bases selected".
  return tr("%1, %2").arg(line, part);
}

void TfDNA::edDNASelectionChange() { BoxSelectionChanged(SequenceKind::DNA); }

void TfDNA::edRNASelectionChange() { BoxSelectionChanged(SequenceKind::RNA); }

void TfDNA::edProteinSelectionChange() { BoxSelectionChanged(SequenceKind::PROT); }

void TfDNA::edDNAChange() { BoxChanged(SequenceKind::DNA); }

void TfDNA::edRNAChange() { BoxChanged(SequenceKind::RNA); }

void TfDNA::edProteinChange() { BoxChanged(SequenceKind::PROT); }

void TfDNA::edDNAEnter() { BoxEntered(SequenceKind::DNA); }

void TfDNA::edRNAEnter() { BoxEntered(SequenceKind::RNA); }

void TfDNA::edProteinEnter() { BoxEntered(SequenceKind::PROT); }

std::shared_ptr<const BoxLayout> TfDNA::Layout(SequenceKind kind,
                                               std::optional<std::size_t> codes) {
  std::shared_ptr<const BoxLayout>& layout = layouts_[IndexOf(kind)];
  if (layout == nullptr) {
    const std::string_view text = SequenceBox(BoxOf(kind)).Text();
    layout = codes ? std::make_shared<const BoxLayout>(text, *codes)
                   : std::make_shared<const BoxLayout>(text);
  }
  return layout;
}

void TfDNA::LinkBases() {
  Layout(SequenceKind::DNA, sDNA.size());
  Layout(SequenceKind::RNA, sDNA.size());
  basesLinked_ = true;
  ShowPosition();
}

void TfDNA::LinkCodons(const TranslatedStretch& stretch, std::size_t codesPerAminoAcid) {
  const std::size_t aminoAcids = stretch.codons.Size() / 3;
  const std::shared_ptr<const BoxLayout> rna = Layout(SequenceKind::RNA, sRNA.size());
  Layout(SequenceKind::PROT, aminoAcids * codesPerAminoAcid);
  codonLink_ = CodonLink{CodonMap(stretch.codons.begin, aminoAcids, codesPerAminoAcid), stretch};
  rnaMarks_->Mark(rna, stretch);
  ShowPosition();
}

std::optional<TranslatedStretch> TfDNA::LinkedStretch() const {
  if (!codonLink_) {
    return std::nullopt;
  }
  return codonLink_->stretch;
}

// Any change of a box's text ends the links of its pairs: its positions are no longer
// those of the bases the program put there.
void TfDNA::BoxChanged(SequenceKind kind) {
  layouts_[IndexOf(kind)].reset();
  if (kind != SequenceKind::PROT) {
    basesLinked_ = false;
  }
  if (kind != SequenceKind::DNA && codonLink_) {
    codonLink_.reset();
    rnaMarks_->Clear();
  }
  FoundTextChanged(kind);
}

void TfDNA::BoxEntered(SequenceKind kind) {
  positionBox_ = kind;
  ShowPosition();
  FindBoxEntered();
}

// Only the box with the focus leads, so a selection set in another box is not sent back.
void TfDNA::BoxSelectionChanged(SequenceKind kind) {
  if (BoxOf(kind).hasFocus()) {
    FollowSelection(kind);
  }
  if (positionBox_ == kind) {
    ShowPosition();
  }
}

void TfDNA::FollowSelection(SequenceKind from) {
  const bool toCodons = codonLink_ && (from != SequenceKind::DNA || basesLinked_);
  const bool toBases = basesLinked_ && (from != SequenceKind::PROT || codonLink_);
  if (!toCodons && !toBases) {
    return;
  }
  const Span codes = Layout(from)->CodesOf(BoxOf(from).Selection());
  if (codes.Empty()) {
    return;
  }
  // The RNA's bases are what all three boxes share.
  const Span bases = from == SequenceKind::PROT ? codonLink_->codons.BasesOf(codes) : codes;
  if (from != SequenceKind::RNA) {
    SelectCodes(SequenceKind::RNA, bases);
  }
  if (from != SequenceKind::DNA && toBases) {
    SelectCodes(SequenceKind::DNA, bases);
  }
  if (from != SequenceKind::PROT && toCodons) {
    SelectCodes(SequenceKind::PROT, codonLink_->codons.CodesOf(bases));
  }
}

void TfDNA::SelectCodes(SequenceKind kind, Span codes) {
  const std::shared_ptr<const BoxLayout> layout = Layout(kind);
  codes.end = std::min(codes.end, layout->Codes());
  if (codes.Empty()) {
    BoxOf(kind).ClearSelection();
    return;
  }
  BoxOf(kind).ShowSelection(layout->TextOf(codes));
}

std::string TfDNA::CodesAt(SequenceKind kind, Span codes) {
  return CodesOfText(kind, BoxOf(kind).TextAt(Layout(kind)->TextOf(codes)));
}

// Never empty, so the line is always something a screen reader can read.
void TfDNA::ShowPosition() {
  if (!positionBox_) {
    ui_->laPosition->setText(tr("Click in a sequence box to see where its bases stand"));
    return;
  }
  const Span selection = BoxOf(*positionBox_).Selection();
  if (positionNote_ && positionNote_->box == *positionBox_ && positionNote_->text == selection) {
    ui_->laPosition->setText(positionNote_->line);
    return;
  }
  positionNote_.reset();
  const std::shared_ptr<const BoxLayout> layout = Layout(*positionBox_);
  const Span codes = layout->CodesOf(selection);
  const std::size_t selected =
      layout->CodesBefore(selection.end) - layout->CodesBefore(selection.begin);
  if (codes.Empty()) {
    ui_->laPosition->setText(tr("No sequence in this box"));
  } else if (*positionBox_ == SequenceKind::PROT) {
    ui_->laPosition->setText(AminoAcidPosition(codes, selected));
  } else {
    ui_->laPosition->setText(BasePosition(codes, selected));
  }
}

void TfDNA::NotePosition(SequenceKind kind, Span text, const QString& line) {
  positionBox_ = kind;
  positionNote_ = PositionNote{kind, text, line};
  BoxOf(kind).ShowSelection(text);
  ScrollIntoView(BoxOf(kind));
  ShowPosition();
}

// "Base 1234 of 48502", and in the translated stretch of the RNA box its codon and amino
// acid; then the number of bases selected, if any.
QString TfDNA::BasePosition(Span codes, std::size_t selected) {
  const SequenceKind kind = *positionBox_;
  QString text = tr("Base %1 of %2").arg(codes.begin + 1).arg(Layout(kind)->Codes());
  if (kind == SequenceKind::RNA && codonLink_) {
    const CodonMap& codons = codonLink_->codons;
    const std::optional<Span>& stop = codonLink_->stretch.stopCodon;
    if (const std::optional<std::size_t> aminoAcid = codons.AminoAcidAt(codes.begin)) {
      const std::size_t unit = codons.CodesPerAminoAcid();
      text = WithPart(
          text,
          tr("codon %1 %2: amino acid %1, %3")
              .arg(*aminoAcid + 1)
              .arg(QString::fromStdString(CodesAt(SequenceKind::RNA, codons.CodonOf(*aminoAcid))))
              .arg(AminoAcidName(
                  CodesAt(SequenceKind::PROT, {*aminoAcid * unit, *aminoAcid * unit + unit}))));
    } else if (stop && codes.begin >= stop->begin && codes.begin < stop->end) {
      text = WithPart(text, tr("codon %1 %2: stop codon")
                                .arg(codons.AminoAcids() + 1)
                                .arg(QString::fromStdString(CodesAt(SequenceKind::RNA, *stop))));
    }
  }
  if (selected == 1) {
    text = WithPart(text, tr("1 base selected"));
  } else if (selected > 1) {
    text = WithPart(text, tr("%1 bases selected").arg(selected));
  }
  return text;
}

// "Amino acid 412 of 15518: Met", its codon and bases while linked, then the number of
// amino acids selected, if any.
QString TfDNA::AminoAcidPosition(Span codes, std::size_t selected) {
  const std::size_t unit = codonLink_ ? codonLink_->codons.CodesPerAminoAcid() : bCode3 ? 3 : 1;
  const std::size_t shown = Layout(SequenceKind::PROT)->Codes();
  const std::size_t aminoAcid = codes.begin / unit;
  const Span code{aminoAcid * unit, std::min(aminoAcid * unit + unit, shown)};
  QString text = tr("Amino acid %1 of %2: %3")
                     .arg(aminoAcid + 1)
                     .arg((shown + unit - 1) / unit)
                     .arg(AminoAcidName(CodesAt(SequenceKind::PROT, code)));
  if (codonLink_) {
    const Span codon = codonLink_->codons.CodonOf(aminoAcid);
    text = WithPart(text, tr("codon %1 at bases %2-%3")
                              .arg(QString::fromStdString(CodesAt(SequenceKind::RNA, codon)))
                              .arg(codon.begin + 1)
                              .arg(codon.end));
  }
  const std::size_t aminoAcids = selected > 0 ? (codes.end + unit - 1) / unit - aminoAcid : 0;
  if (aminoAcids == 1) {
    text = WithPart(text, tr("1 amino acid selected"));
  } else if (aminoAcids > 1) {
    text = WithPart(text, tr("%1 amino acids selected").arg(aminoAcids));
  }
  return text;
}

}  // namespace helixia
