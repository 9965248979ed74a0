// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/box_positions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/translation.h"
#include "memory_text_box.h"
#include "standard_code.h"
#include "text/sequence_display.h"

namespace helixia {
namespace {

// Where each code of a text stands, found byte by byte: the byte order mark, the header
// line and the line breaks are skipped.
std::vector<std::size_t> CodePlaces(std::string_view text) {
  // Places count from the text's first byte, so a byte order mark moves the first code to place 3
  // instead of being cut off.
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // The '>' is tested once, at the start only. In ">h\n>x" the second '>' therefore counts as a
  // code, and so does the one in "A>C".
  if (at < text.size() && text[at] == '>') {
    // Stopping at either break byte leaves the break to the loop below, so LF, CR LF and a lone CR
    // need no cases of their own.
    while (at < text.size() && text[at] != '\r' && text[at] != '\n') {
      ++at;
    }
  }
  std::vector<std::size_t> places;
  for (; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') {
      places.push_back(at);
    }
  }
  return places;
}

struct LayoutCase {
  const char* name;
  std::string text;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class BoxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Every position and every code of the text, against the byte-by-byte count, with both
// ways of finding the layout.
TEST_P(BoxLayoutTest, CountsTheCodesBeforeEachPositionAndFindsEachCode) {
  const std::string& text = GetParam().text;
  const std::vector<std::size_t> places = CodePlaces(text);
  // The first layout counts the codes itself, the second is handed the count. That count must be
  // the text's true one, so it is taken from the byte-by-byte search.
  for (const BoxLayout& layout : {BoxLayout(text), BoxLayout(text, places.size())}) {
    ASSERT_EQ(layout.Codes(), places.size());
    std::size_t before = 0;
    // The end of the text is a position too, hence "<=". Since positions rise, "before" only moves
    // forward and the places are walked once per layout.
    for (std::size_t position = 0; position <= text.size(); ++position) {
      // A code counts once the position is past its byte: for ">h\nA" there are 0 codes before
      // position 3 and 1 before position 4.
      while (before < places.size() && places[before] < position) {
        ++before;
      }
      ASSERT_EQ(layout.CodesBefore(position), before) << "position " << position;
    }
    for (std::size_t code = 0; code < places.size(); ++code) {
      // One code is one byte of text, even at a line's end, where the break after it must stay
      // outside the span.
      ASSERT_EQ(layout.TextOf({code, code + 1}), (Span{places[code], places[code] + 1}))
          << "code " << code;
    }
  }
}

std::string Lines(std::size_t codes, std::int32_t width, const std::string& header = "") {
  MemoryTextBox box;
  std::string sequence(codes, 'A');
  for (std::size_t i = 0; i < codes; ++i) {
    // The remainder runs from 0 to 3, so the index never reaches the terminating null of the
    // literal.
    sequence[i] = "ACGU"[i % 4];
  }
  // The box must be cleared first, although it is new: a block appended to an empty box begins
  // with an empty line, which would move every place by one.
  DisplaySequence(box, header, sequence, width, true);
  return std::string(box.Text());
}

// Even lines, where a place could be worked out from the width, stand beside texts where that
// fails. "ACG\nU\nACGAC" has 9 codes in 11 bytes, just as three full lines of 3 would, so the
// length alone cannot tell them apart. The mark before "ACG" is a separate literal because A and C
// are hexadecimal digits and would be read into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxLayoutTest,
    ::testing::Values(LayoutCase{"empty", ""}, LayoutCase{"header only", ">h"},
                      LayoutCase{"header and its break only", ">h\n"},
                      LayoutCase{"one line", Lines(25, 0)},
                      LayoutCase{"width 1 under a header", Lines(7, 1, ">h")},
                      LayoutCase{"width 3, full last line", Lines(12, 3, ">h")},
                      LayoutCase{"width 10, short last line", Lines(25, 10)},
                      LayoutCase{"width 72 under a header", Lines(200, 72, ">seq 1")},
                      LayoutCase{"CR LF lines", ">h\r\nACG\r\nUAC\r\nG\r\n"},
                      LayoutCase{"lone CR lines", ">h\rACG\rUA\rG"},
                      LayoutCase{"empty lines and a trailing break", "\n\nAC\n\n\nGU\nA\n\n"},
                      LayoutCase{"lines of many widths", "A\nACG\nAC\nACGU\nACGU\nACGU\nA"},
                      LayoutCase{"as long as lines of 3, but uneven", "ACG\nU\nACGAC"},
                      LayoutCase{"double spaced", "ACG\n\nACG\n\nACG\n\nAC"},
                      LayoutCase{"byte order mark and header", "\xEF\xBB\xBF>h\nACG\nU"},
                      LayoutCase{"byte order mark without header",
                                 "\xEF\xBB\xBF"
                                 "ACG\nU"},
                      LayoutCase{"header of blanks and a second header line",
                                 ">h  \t\n>not a header\nAC"},
                      LayoutCase{"first line not a header", "A>C\nGU"}));

TEST(BoxLayout, ACaretStandsForTheCodeAfterItAndTheLastCodeAtTheEnd) {
  const std::string text = ">h\nACG\nUA";  // codes at 3 4 5, 7 8
  // An empty span is a caret. Its code is the one whose index equals the number of codes before
  // it: three codes precede place 6, so the caret there stands for code 3. At place 9 five codes
  // precede and no code 5 exists, so the last one, 4, is taken.
  const BoxLayout layout(text, 5);
  EXPECT_EQ(layout.CodesOf({0, 0}), (Span{0, 1})) << "in the header: the first code";
  EXPECT_EQ(layout.CodesOf({6, 6}), (Span{3, 4})) << "at a line's end: the next line's first";
  EXPECT_EQ(layout.CodesOf({9, 9}), (Span{4, 5})) << "at the text's end: the last code";
  EXPECT_EQ(layout.CodesOf({6, 7}), (Span{3, 4})) << "a selected line break: the code after";
  // Bytes 4 to 7 hold the codes at 4, 5 and 7, with the break at 6 passed over: codes 1 to 3.
  EXPECT_EQ(layout.CodesOf({4, 8}), (Span{1, 4}));
  EXPECT_EQ(layout.TextOf({2, 4}), (Span{5, 8})) << "across the break";
  EXPECT_EQ(BoxLayout(">h\n").CodesOf({1, 1}), Span{}) << "no codes, no code";
}

TEST(CodonMap, AminoAcidsAndBasesMeetAtWholeCodons) {
  // The arguments are the first codon's base, the number of codons and the letters per amino acid.
  // Bases and codes count from 0, and a span's end is exclusive, so amino acids 1 and 2 take bases
  // 5 to 10.
  const CodonMap oneLetter(2, 4, 1);  // codons at bases 2-4, 5-7, 8-10, 11-13
  EXPECT_EQ(oneLetter.BasesOf({1, 3}), (Span{5, 11}));
  EXPECT_EQ(oneLetter.CodesOf({4, 6}), (Span{0, 2})) << "bases of two codons";
  EXPECT_EQ(oneLetter.CodesOf({0, 2}), Span{}) << "before the first codon";
  EXPECT_EQ(oneLetter.CodesOf({14, 20}), Span{}) << "after the last codon";
  // Base 13 is the last base of the last codon, and one shared base is enough to choose the codon:
  // (13 - 2) / 3 = 3.
  EXPECT_EQ(oneLetter.CodesOf({13, 20}), (Span{3, 4}));
  EXPECT_EQ(oneLetter.AminoAcidAt(13), 3u);
  EXPECT_EQ(oneLetter.AminoAcidAt(14), std::nullopt);
  EXPECT_EQ(oneLetter.AminoAcidAt(1), std::nullopt);
  // Spans grow to whole units in both directions. Code 4 lies in the second three-letter group,
  // codes 3 to 5, and so stands for all of bases 3 to 5.
  const CodonMap threeLetter(0, 3, 3);
  EXPECT_EQ(threeLetter.BasesOf({4, 5}), (Span{3, 6})) << "inside a three-letter code";
  EXPECT_EQ(threeLetter.BasesOf({2, 7}), (Span{0, 9})) << "touching three codes";
  EXPECT_EQ(threeLetter.CodesOf({5, 6}), (Span{3, 6}));
  EXPECT_EQ(threeLetter.AminoAcidOf(8), 2u);
}

// The RNA and polypeptide boxes as the window shows them after Translate (and after the
// three-letter code), in every layout: the codon found for a place in the polypeptide
// box is that amino acid's codon in the RNA box's text, and back.
struct TranslationCase {
  bool header;
  // Codes per line, with 0 for a single line.
  std::int32_t width;
  int letters;
  int frame;
  bool start;
  bool stop;
};

void PrintTo(const TranslationCase& c, std::ostream* os) {
  *os << (c.header ? "header" : "no header") << ", width " << c.width << ", " << c.letters
      << "-letter, frame " << c.frame << (c.start ? ", start" : "") << (c.stop ? ", stop" : "");
}

class TranslationPositionsTest : public ::testing::TestWithParam<TranslationCase> {};

std::string Shown(const std::string& header, const std::string& codes, std::int32_t width) {
  MemoryTextBox box;
  DisplaySequence(box, header, codes, width, true);
  return std::string(box.Text());
}

// The codes of a text span, line breaks left out.
std::string CodesIn(const std::string& text, Span span) {
  std::string codes;
  for (std::size_t at = span.begin; at < span.end; ++at) {
    // The memory box joins lines with LF alone, so no CR has to be skipped here.
    if (text[at] != '\n') {
      codes += text[at];
    }
  }
  return codes;
}

// The polypeptide's code for a codon: a stop codon stands as "_".
char PolypeptideCode(const std::string& codon) {
  const char aminoAcid = testing::Table1AminoAcid(codon);
  return aminoAcid == '*' ? '_' : aminoAcid;
}

// AUG stands at index 2, followed by GCU UCA GGA CCG UUU and the stop codon UAA, so a stretch from
// there to the stop has six amino acids. The 46 bases leave one, none or two spare bases after the
// last whole codon in frames 1, 2 and 3.
const std::string kRna = "CCAUGGCUUCAGGACCGUUUUAAGCAGGCUGAUGCCAUUGGAAAGC";

TEST_P(TranslationPositionsTest, LinksEachAminoAcidWithItsCodon) {
  const TranslationCase& c = GetParam();
  const std::string header = c.header ? ">mRNA 1" : "";
  const TranslationResult result =
      Translate(kRna, testing::StandardGeneticCode(), c.frame, c.start, c.stop, [](auto, auto) {});
  const std::string& polypeptide = result.polypeptide;
  // With at least three amino acids, the first, middle and last ones tried below are different.
  ASSERT_GE(polypeptide.size(), 3u);
  const std::string codes = c.letters == 1 ? polypeptide : ToThreeLetterCode(polypeptide);
  // Three-letter codes are never split between lines: the width is rounded down to a multiple of 3
  // but not below 3, so 10 becomes 9, and 1 and 2 become 3. A width of 0 stays one line. The RNA
  // keeps the unrounded width, so its codons may be split.
  const std::int32_t width =
      c.letters == 1 || c.width == 0 ? c.width : std::max(3, c.width - c.width % 3);
  const std::string rnaText = Shown(header, kRna, c.width);
  const std::string proteinText = Shown(header, codes, width);
  const std::vector<std::size_t> rnaPlaces = CodePlaces(rnaText);
  const std::vector<std::size_t> proteinPlaces = CodePlaces(proteinText);
  const BoxLayout rna(rnaText, kRna.size());
  const BoxLayout protein(proteinText, codes.size());
  const auto unit = static_cast<std::size_t>(c.letters);
  const TranslatedStretch stretch = StretchOf(result, c.start, c.stop);
  const CodonMap codons(stretch.codons.begin, stretch.codons.Size() / 3, unit);
  ASSERT_EQ(codons.AminoAcids(), polypeptide.size());
  EXPECT_EQ(stretch.startCodon, c.start);
  if (c.start) {
    EXPECT_EQ(CodesIn(rnaText, rna.TextOf({stretch.codons.begin, stretch.codons.begin + 3})),
              "AUG");
  }
  // When translation ends without meeting a stop codon, the result carries the end marker and the
  // stretch must hold no stop codon.
  EXPECT_EQ(stretch.stopCodon.has_value(), c.stop && result.stopCodon != kEndMarker);
  if (stretch.stopCodon) {
    // The stop codon is not part of the polypeptide, so it lies just outside the mapped codons.
    EXPECT_EQ(stretch.stopCodon->begin, stretch.codons.end) << "right after the last codon";
    EXPECT_EQ(CodesIn(rnaText, rna.TextOf(*stretch.stopCodon)), result.stopCodon);
  }

  for (const std::size_t aminoAcid :
       {std::size_t{0}, polypeptide.size() / 2, polypeptide.size() - 1}) {
    SCOPED_TRACE("amino acid " + std::to_string(aminoAcid));
    // The result's start counts from 1, the places from 0.
    const std::size_t base = static_cast<std::size_t>(result.start - 1) + 3 * aminoAcid;
    // The end comes from the codon's last base, not from adding 3 to the first, because line
    // breaks may lie between: at width 1 a codon spans five bytes.
    const Span codonText{rnaPlaces[base], rnaPlaces[base + 2] + 1};
    const Span codeText{proteinPlaces[aminoAcid * unit],
                        proteinPlaces[aminoAcid * unit + unit - 1] + 1};
    // A caret before any letter of the amino acid's code must lead to the whole codon: place to
    // code, code to bases, bases to a span of the RNA text.
    for (std::size_t code = aminoAcid * unit; code < (aminoAcid + 1) * unit; ++code) {
      const std::size_t caret = proteinPlaces[code];
      EXPECT_EQ(rna.TextOf(codons.BasesOf(protein.CodesOf({caret, caret}))), codonText);
    }
    // The way back: each of the codon's three bases must select all letters of the one amino acid.
    for (std::size_t codonBase = base; codonBase < base + 3; ++codonBase) {
      const std::size_t caret = rnaPlaces[codonBase];
      EXPECT_EQ(protein.TextOf(codons.CodesOf(rna.CodesOf({caret, caret}))), codeText);
    }
    EXPECT_EQ(PolypeptideCode(CodesIn(rnaText, codonText)), polypeptide[aminoAcid]);
  }
  // The caret after the last code stands for the last amino acid.
  EXPECT_EQ(
      CodesIn(rnaText, rna.TextOf(codons.BasesOf(
                           protein.CodesOf({proteinText.size(), proteinText.size()})))),
      kRna.substr(static_cast<std::size_t>(result.start - 1) + 3 * polypeptide.size() - 3, 3));
  // A selection of every code: every codon, across the line breaks of both boxes.
  const Span all{proteinPlaces.front(), proteinPlaces.back() + 1};
  EXPECT_EQ(CodesIn(rnaText, rna.TextOf(codons.BasesOf(protein.CodesOf(all)))),
            kRna.substr(static_cast<std::size_t>(result.start - 1), 3 * polypeptide.size()));
  // A base outside the translated codons has no amino acid.
  const std::size_t outside = result.start > 1 ? 0 : kRna.size() - 1;
  // If translation starts after base 1, index 0 lies before the codons. If it starts at base 1, at
  // most 15 whole codons fit into 46 bases, so index 45 is left over. Neither may fall back to the
  // nearest amino acid.
  if (!codons.AminoAcidAt(outside)) {
    EXPECT_EQ(codons.CodesOf(rna.CodesOf({rnaPlaces[outside], rnaPlaces[outside]})), Span{});
  }
}

std::vector<TranslationCase> AllTranslationCases() {
  std::vector<TranslationCase> cases;
  for (const bool header : {false, true}) {
    // Widths 1 and 2 split every codon, 3 and 10 split some depending on where the stretch begins,
    // and 72 and 0 keep the RNA on one line.
    for (const std::int32_t width : {1, 2, 3, 10, 72, 0}) {
      for (const int letters : {1, 3}) {
        for (const int frame : {1, 2, 3}) {
          for (const bool start : {false, true}) {
            for (const bool stop : {false, true}) {
              cases.push_back({header, width, letters, frame, start, stop});
            }
          }
        }
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, TranslationPositionsTest,
                         ::testing::ValuesIn(AllTranslationCases()));

}  // namespace
}  // namespace helixia
