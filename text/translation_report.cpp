// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/translation_report.h"

#include <QCoreApplication>
#include <algorithm>

namespace helixia {
namespace {

// Words the result of a translation in the user's language. TranslationReport works out the two
// lengths from the result and the settings, while Opening and SequenceEnd choose the halves of the
// first sentence. Texts marked with QT_TRANSLATE_NOOP are only looked up when Tr gets them, so the
// context in the mark and in Tr must stay the same.
QString Tr(const char* text) {
  return QCoreApplication::translate("helixia::TranslationReport", text);
}

// Where the translation began, as the first half of the report's first sentence.
QString Opening(const TranslationResult& result, const TranslationSettings& settings) {
  // The start codon setting comes first: with it on, the frame is not looked at.
  if (settings.startCodon) {
    return Tr(QT_TRANSLATE_NOOP("helixia::TranslationReport",
                                "from start codon AUG at position %1"))
        .arg(result.start);
  }
  if (settings.frame != 1) {
    return Tr(QT_TRANSLATE_NOOP("helixia::TranslationReport",
                                "from sequence begin at position %1 (not considering start codon)"))
        .arg(settings.frame);
  }
  return Tr(QT_TRANSLATE_NOOP("helixia::TranslationReport",
                              "from sequence begin (not considering start codon)"));
}

// Where a translation that no stop codon ended stopped, with the bases of an incomplete
// last codon that it left out.
QString SequenceEnd(bool stopCodon, std::int64_t incomplete) {
  // The row tells whether stop codons were considered, the column how many bases are left over, so
  // incomplete must be 0 to 2. The table keeps the untranslated texts, and each call looks its
  // text up afresh.
  static const char* const kEnds[2][3] = {
      {QT_TRANSLATE_NOOP("helixia::TranslationReport",
                         "to sequence end (not considering stop codons)"),
       QT_TRANSLATE_NOOP("helixia::TranslationReport",
                         "to sequence end (not considering stop codons), ignoring the last base"),
       QT_TRANSLATE_NOOP(
           "helixia::TranslationReport",
           "to sequence end (not considering stop codons), ignoring the last 2 bases")},
      {QT_TRANSLATE_NOOP("helixia::TranslationReport", "to sequence end (no stop codon found)"),
       QT_TRANSLATE_NOOP("helixia::TranslationReport",
                         "to sequence end (no stop codon found), ignoring the last base"),
       QT_TRANSLATE_NOOP("helixia::TranslationReport",
                         "to sequence end (no stop codon found), ignoring the last 2 bases")}};
  return Tr(kEnds[stopCodon ? 1 : 0][incomplete]);
}

}  // namespace

std::array<std::string, 4> TranslationReport(const TranslationResult& result,
                                             const TranslationSettings& settings) {
  const bool endedAtStop = result.stopCodon != kEndMarker;
  // Both positions belong to the stretch, hence the 1 added.
  std::int64_t translated = result.end - result.start + 1;
  // From start 1 to a stop codon at position 7 the count is 7; one less gives 6, the two codons
  // before it.
  if (settings.stopCodon && endedAtStop) {
    --translated;
  }
  QString ending;
  if (endedAtStop) {
    // Each arg call fills the lowest-numbered place left, so the codon has to go in before the
    // position.
    ending = Tr(QT_TRANSLATE_NOOP("helixia::TranslationReport", "to stop codon %1 at position %2"))
                 .arg(QString::fromStdString(result.stopCodon))
                 .arg(result.end);
  } else {
    // From 1 to 11 there are 11 bases: 2 are left over and 9 count as translated.
    const std::int64_t incomplete = translated % 3;
    ending = SequenceEnd(settings.stopCodon, incomplete);
    translated -= incomplete;
  }
  //: %1 tells where the translation began, %2 where it ended.
  const QString first =
      QCoreApplication::translate("helixia::TranslationReport", "Nucleic acid translated %1 %2.")
          .arg(Opening(result, settings), ending);

  std::int64_t aminoAcids = static_cast<std::int64_t>(result.polypeptide.size());
  // With the setting off, "MA_G" counts as 3 amino acids; with it on, the length is taken as it
  // is.
  if (!settings.stopCodon) {
    aminoAcids -= std::count(result.polypeptide.begin(), result.polypeptide.end(), '_');
  }
  const QString translatedText = QString::number(translated);
  QString aminoAcidText = QString::number(aminoAcids);
  // Compares digits, not values: 12 and 4 give " 4". One space is enough where each three bases
  // gave one counted letter, as tripling a number adds at most one digit.
  if (translatedText.size() > aminoAcidText.size()) {
    aminoAcidText.prepend(QLatin1Char(' '));
  }
  //: The two length lines are aligned at their "=" signs.
  const QString rnaLength = QCoreApplication::translate("helixia::TranslationReport",
                                                        "Translated RNA length = %1 nucleotides.")
                                .arg(translatedText);
  const QString polypeptideLength =
      QCoreApplication::translate("helixia::TranslationReport",
                                  "Polypeptide length    = %1 amino acids.")
          .arg(aminoAcidText);
  return {first.toStdString(), "", rnaLength.toStdString(), polypeptideLength.toStdString()};
}

}  // namespace helixia
