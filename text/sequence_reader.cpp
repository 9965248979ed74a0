// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_reader.h"

#include <QCoreApplication>
#include <array>

#include "core/trim.h"
#include "text/text_bytes.h"

namespace helixia {
namespace {

// What each byte of a sequence line becomes; line breaks are dropped.
struct ByteMapping {
  std::array<char, 256> to{};
  std::array<std::uint8_t, 256> kept{};
};

constexpr ByteMapping MakeMapping(bool upperCase) {
  ByteMapping mapping;
  for (std::size_t byte = 0; byte < 256; ++byte) {
    const bool lower = byte >= 'a' && byte <= 'z';
    mapping.to[byte] = static_cast<char>(upperCase && lower ? byte - 'a' + 'A' : byte);
    mapping.kept[byte] = byte == '\r' || byte == '\n' ? 0 : 1;
  }
  return mapping;
}

constexpr ByteMapping kAsIs = MakeMapping(false);
constexpr ByteMapping kUpperCased = MakeMapping(true);

std::string JoinLines(std::string_view lines, const ByteMapping& mapping) {
  std::string joined(lines.size(), '\0');
  char* out = joined.data();
  std::size_t length = 0;
  for (const char c : lines) {
    const auto byte = static_cast<unsigned char>(c);
    out[length] = mapping.to[byte];
    length += mapping.kept[byte];
  }
  joined.resize(length);
  return joined;
}

bool IsNucleicAcid(SequenceKind kind) {
  return kind == SequenceKind::DNA || kind == SequenceKind::RNA;
}

// One sentence per kind, so that a translation can name the nucleic acid its own way.
void ReportInvalid(SequenceKind kind, Prompter& prompter) {
  const QString text =
      kind == SequenceKind::DNA
          ? QCoreApplication::translate("helixia::SequenceReader", "Invalid DNA sequence!")
          : QCoreApplication::translate("helixia::SequenceReader", "Invalid RNA sequence!");
  prompter.Notify(
      QCoreApplication::translate("helixia::SequenceReader", "Data error").toStdString(),
      text.toStdString(), MessageIcon::Error);
}

}  // namespace

SequenceText ReadSequenceText(SequenceKind kind, std::string_view text, bool allowLowercase,
                              bool allowExtended, Prompter& prompter) {
  SequenceText result;
  if (text.starts_with(kUtf8ByteOrderMark)) {
    text.remove_prefix(kUtf8ByteOrderMark.size());
  }
  if (text.starts_with('>')) {
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
    result.header = std::string(TrimControl(text.substr(0, lineEnd)));
    text.remove_prefix(lineEnd);
  }
  const bool nucleicAcid = IsNucleicAcid(kind);
  result.sequence = JoinLines(text, nucleicAcid && allowLowercase ? kUpperCased : kAsIs);
  if (nucleicAcid && !IsValidSequence(kind, result.sequence, allowExtended)) {
    ReportInvalid(kind, prompter);
    return {};
  }
  return result;
}

SequenceText ReadSequence(SequenceKind kind, const TextBox& box, bool allowLowercase,
                          bool allowExtended, Prompter& prompter) {
  return ReadSequenceText(kind, box.Text(), allowLowercase, allowExtended, prompter);
}

}  // namespace helixia
