// SPDX-License-Identifier: GPL-3.0-or-later
// Tools, "6 reading frames translation...": the DNA translated in its three frames and
// the three of its reverse complement, saved to a text file.
#include <array>
#include <future>

#include "core/transcription.h"
#include "text/atomic_file.h"
#include "text/file_text_box.h"
#include "text/sequence_display.h"
#include "text/sequence_file.h"
#include "text/text_bytes.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"

namespace helixia {
namespace {

// The frame headers: the DNA's header, these words, the frame number and ")". They are
// the file's contents, so they stay the same in every language.
constexpr std::array<std::string_view, 2> kStrandWords = {" (reading frame ",
                                                          " (reverse complement, reading frame "};

// One reading frame: its translation, whether it found no start codon to begin at, and
// its lines as the file holds them (none when the polypeptide is empty).
struct FrameResult {
  TranslationResult translation;
  bool noStartCodon = false;
  FileTextBox lines;
};

}  // namespace

void TfDNA::mToolsRFrames6Click() {
  if (ReadBox(SequenceKind::DNA).empty()) {
    return;
  }
  // The reverse complement is made once, in sRNA's room; both strands are translated
  // as DNA, which gives what their transcripts give, each frame on a thread of its own.
  sRNA.assign(sDNA);
  ReverseComplementInPlace(sRNA);
  const std::array<std::string_view, 2> strands = {sDNA, sRNA};
  const TGeneticCode& code = GenCodeWindow().GeneticCode;
  std::array<FrameResult, 6> frames;
  {
    std::array<std::future<void>, 6> running;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      running[i] = std::async(std::launch::async, [&, i] {
        const std::size_t strand = i / 3;
        const auto frame = static_cast<std::int64_t>(i % 3 + 1);
        FrameResult& result = frames[i];
        result.translation = TranslateDna(
            strands[strand], code, frame, bStartCodon, bStopCodon,
            [&result](std::string_view, std::string_view) { result.noStartCodon = true; });
        if (!result.translation.polypeptide.empty()) {
          // Only the DNA's own header is shortened, so the frame words always stay whole.
          const std::string words = std::string(kStrandWords[strand]) + std::to_string(frame) + ")";
          const std::string header =
              ShortenHeaderTo(sHeader, kLongestShownHeader - words.size()) + words;
          DisplaySequence(result.lines, header, result.translation.polypeptide, iCodesPerLine,
                          true);
        }
        if (i + 1 < frames.size()) {
          std::string().swap(result.translation.polypeptide);  // only the last one is kept
        }
      });
    }
    for (std::future<void>& frame : running) {
      frame.get();  // a thread's error is this command's
    }
  }
  TranscribeInPlace(sRNA);  // the fields hold the last strand's transcript, as translated
  for (const FrameResult& frame : frames) {
    if (frame.noStartCodon) {
      WarnNoStartCodon();
    }
  }
  KeepTranslation(frames.back().translation);

  // Nothing of an earlier run is ever saved in place of this one's.
  if (std::all_of(frames.begin(), frames.end(),
                  [](const FrameResult& frame) { return frame.lines.Text().empty(); })) {
    dialogs_.Message(this, tr("6 reading frames translation"),
                     tr("No reading frame gives a polypeptide, so there is nothing to save."),
                     MessageIcon::Information);
    return;
  }
  const std::optional<std::string> fileName = AskSaveFileName();
  if (!fileName || !ConfirmOverwrite(*fileName, tr("Save sequences").toStdString(), prompter_)) {
    return;
  }
  // The frames that gave a polypeptide, one empty line between them.
  AtomicFileWriter file(*fileName);
  bool first = true;
  for (const FrameResult& frame : frames) {
    if (!frame.lines.Text().empty()) {
      file.Write(first ? std::string_view() : kLineEnd);
      file.Write(frame.lines.Text());
      first = false;
    }
  }
  file.Commit();
}

}  // namespace helixia
