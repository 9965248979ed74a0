// SPDX-License-Identifier: GPL-3.0-or-later
// Tools, "6 reading frames translation...": the DNA translated in its three frames and
// the three of its reverse complement, saved to a text file.
#include <array>

#include "core/transcription.h"
#include "text/atomic_file.h"
#include "text/file_text_box.h"
#include "text/sequence_display.h"
#include "text/sequence_file.h"
#include "text/text_bytes.h"
#include "ui/dna/tf_dna.h"

namespace helixia {
namespace {

// The frame headers: the DNA's header, these words, the frame number and ")". They are
// the file's contents, so they stay the same in every language.
constexpr std::array<std::string_view, 2> kStrandWords = {" (reading frame ",
                                                          " (reverse complement, reading frame "};

// Room for the file of six frames: each has at most a third of the DNA's length in
// codes, behind an empty line and its header, and every line ends with CR LF.
std::size_t SixFramesFileSize(std::size_t dnaLength, std::size_t headerLength,
                              std::int32_t codesPerLine) {
  const std::size_t codes = dnaLength / 3;
  const std::size_t lines =
      codesPerLine > 0 ? codes / static_cast<std::size_t>(codesPerLine) + 1 : 1;
  const std::size_t header = headerLength + kStrandWords[1].size() + 2;
  return 6 * (kLineEnd.size() + header + kLineEnd.size() + codes + lines * kLineEnd.size());
}

}  // namespace

void TfDNA::mToolsRFrames6Click() {
  if (ReadBox(SequenceKind::DNA).empty()) {
    return;
  }
  // The frames' lines, held as the file's bytes; the first result replaces what it holds.
  FileTextBox proteins;
  proteins.Reserve(SixFramesFileSize(sDNA.size(), sHeader.size(), iCodesPerLine));
  bool replace = true;
  for (std::size_t strand = 0; strand < kStrandWords.size(); ++strand) {
    sRNA = strand == 0 ? Transcribe(sDNA) : Transcribe(ReverseComplement(sDNA));
    for (int frame = 1; frame <= 3; ++frame) {
      // Only the DNA's own header is shortened, so the frame words always stay whole.
      const std::string words = std::string(kStrandWords[strand]) + std::to_string(frame) + ")";
      const std::string header =
          ShortenHeaderTo(sHeader, kLongestShownHeader - words.size()) + words;
      TranslateRna(frame);
      if (!sProtein.empty()) {
        DisplaySequence(proteins, header, sProtein, iCodesPerLine, replace);
        replace = false;
      }
    }
  }
  // Nothing of an earlier run is ever saved in place of this one's.
  if (proteins.Text().empty()) {
    dialogs_.Message(this, tr("6 reading frames translation"),
                     tr("No reading frame gives a polypeptide, so there is nothing to save."),
                     MessageIcon::Information);
    return;
  }
  const std::optional<std::string> fileName = AskSaveFileName();
  if (!fileName || !ConfirmOverwrite(*fileName, tr("Save sequences").toStdString(), prompter_)) {
    return;
  }
  AtomicFileWriter file(*fileName);
  file.Write(proteins.Text());
  file.Commit();
}

}  // namespace helixia
