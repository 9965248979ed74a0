// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_file.h"

#include <QCoreApplication>

#include "text/atomic_file.h"
#include "text/save_folder.h"
#include "text/text_bytes.h"

namespace helixia {
namespace {

// Saves a sequence as lines ending in CR LF. SaveSequence asks its questions before it creates the
// writer, so a No leaves nothing begun. Lines then gather in ChunkedLines, which passes them to
// the AtomicFileWriter in large pieces; the last Flush must come before Commit, or the buffered
// tail would be missing from the file.
constexpr std::string_view kFastaExtension = ".fasta";
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Collects lines and hands them to the writer in chunks of about a megabyte.
class ChunkedLines {
 public:
  // Twice the chunk, because a line is added before the size is checked: lines shorter than a
  // megabyte then never outgrow the buffer.
  explicit ChunkedLines(AtomicFileWriter& writer) : writer_(writer) { buffer_.reserve(kChunk * 2); }

  void Line(std::string_view line) {
    buffer_ += line;
    buffer_ += kLineEnd;
    if (buffer_.size() >= kChunk) {
      Flush();
    }
  }

  void Flush() {
    writer_.Write(buffer_);
    buffer_.clear();
  }

 private:
  AtomicFileWriter& writer_;
  std::string buffer_;
};

}  // namespace

std::string FileExtension(std::string_view path) {
  const std::size_t nameStart = path.rfind(kFolderSeparator) + 1;  // npos + 1 is 0
  const std::size_t dot = path.rfind('.');
  // The last dot may belong to a folder, as in "a.b/c", or start the name, as in "/x/.fasta";
  // neither is an extension.
  if (dot == std::string_view::npos || dot <= nameStart) {
    return {};
  }
  return std::string(path.substr(dot));
}

bool ConfirmOverwrite(const std::string& fileName, std::string_view caption, Prompter& prompter) {
  return !NameExists(fileName) ||
         prompter.Confirm(caption, QCoreApplication::translate(
                                       "helixia::SequenceFile",
                                       "File already exists. Do you want to override it?")
                                       .toStdString());
}

void SaveSequence(const std::string& fileName, std::string_view header, std::string_view sequence,
                  std::int32_t codesPerLine, Prompter& prompter) {
  const std::string caption =
      QCoreApplication::translate("helixia::SequenceFile", "Save sequence").toStdString();
  if (!ConfirmOverwrite(fileName, caption, prompter)) {
    return;
  }
  const bool fasta = FileExtension(fileName) == kFastaExtension;
  std::string_view headerLine = header;
  if (fasta && headerLine.empty()) {
    const QString question =
        QCoreApplication::translate("helixia::SequenceFile", "No FASTA header found. Save anyway?");
    if (!prompter.Confirm(caption, question.toStdString())) {
      return;
    }
    headerLine = ">";
  }

  AtomicFileWriter writer(fileName);
  ChunkedLines lines(writer);
  if (fasta) {
    lines.Line(headerLine);
  }
  // Zero must not reach the loop, where a step of 0 would never end. An empty sequence writes one
  // blank line here, but none in the loop.
  if (codesPerLine <= 0) {
    lines.Line(sequence);
  } else {
    const auto width = static_cast<std::size_t>(codesPerLine);
    for (std::size_t begin = 0; begin < sequence.size(); begin += width) {
      lines.Line(sequence.substr(begin, width));
    }
  }
  lines.Flush();
  writer.Commit();
}

}  // namespace helixia
