// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/sequence_reader.h"

#include <QCoreApplication>
#include <array>

#include "core/byte_blocks.h"
#include "core/trim.h"
#include "text/text_bytes.h"

namespace helixia {
namespace {

// What each byte of a sequence line becomes (the low byte), whether it is kept (line
// breaks are not) and whether it is refused; one table for each way of reading.
using ReadTable = std::array<std::uint16_t, 256>;
constexpr std::uint16_t kKept = 0x100;
constexpr std::uint16_t kRefused = 0x200;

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

constexpr std::string_view CodesOf(SequenceKind kind, bool extended) {
  const std::string_view codes = kind == SequenceKind::RNA ? RNACodes : DNACodes;
  return kind == SequenceKind::PROT ? std::string_view() : codes.substr(0, extended ? 15 : 4);
}

constexpr ReadTable MakeReadTable(SequenceKind kind, bool upperCase, bool extended) {
  ReadTable table{};
  const std::string_view codes = CodesOf(kind, extended);
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    const bool lower = byte >= 'a' && byte <= 'z';
    const auto to = static_cast<char>(upperCase && lower ? byte - 'a' + 'A' : byte);
    const bool lineBreak = byte == '\r' || byte == '\n';
    const bool refused =
        kind != SequenceKind::PROT && !lineBreak && codes.find(to) == std::string_view::npos;
    table[byte] = static_cast<std::uint16_t>(static_cast<unsigned char>(to) |
                                             (lineBreak ? 0 : kKept) | (refused ? kRefused : 0));
  }
  return table;
}

// Indexed by kind, then upper-casing, then extended codes.
constexpr std::array<ReadTable, 12> MakeReadTables() {
  std::array<ReadTable, 12> tables{};
  for (std::size_t i = 0; i < tables.size(); ++i) {
    tables[i] = MakeReadTable(static_cast<SequenceKind>(i / 4), (i & 2) != 0, (i & 1) != 0);
  }
  return tables;
}

constexpr std::array<ReadTable, 12> kReadTables = MakeReadTables();

std::size_t CountLineBreaks(std::string_view text) {
  std::size_t breaks = 0;
  for (const char c : text) {
    breaks += c == '\n' || c == '\r' ? 1 : 0;
  }
  return breaks;
}

// Joins the lines of text into out, each byte as the table reads it; false when the
// table refuses a byte. Blocks of the four standard codes (or, for PROT, of anything
// but line breaks) are taken sixteen at a time; every other block byte by byte. A
// line break is written over by the next kept byte, so out needs room for the kept
// bytes only when the text does not end with a line break.
class LineJoiner {
 public:
  LineJoiner(SequenceKind kind, bool upperCase, bool extended)
      : table_(kReadTables[static_cast<std::size_t>(kind) * 4 + (upperCase ? 2 : 0) +
                           (extended ? 1 : 0)]),
        nucleicAcid_(IsNucleicAcid(kind)),
        fold_(upperCase ? 0xDF : 0xFF),
        standard_(CodesOf(kind, false)) {}

  bool Join(std::string_view text, char* out) const {
    const char* in = text.data();
    std::size_t length = 0;
    std::size_t done = 0;
    for (; done + kBlockBytes <= text.size(); done += kBlockBytes) {
      ByteBlock block = LoadBlock(in + done);
      if (TakeWhole(block)) {
        StoreBlock(out + length, block);
        length += kBlockBytes;
      } else if (!MapBytes(std::string_view(in + done, kBlockBytes), out, length)) {
        return false;
      }
    }
    return MapBytes(text.substr(done), out, length);
  }

 private:
  // Whether the block needs no line break dropped and nothing refused; it is then
  // upper-cased in place where that is asked for.
  bool TakeWhole(ByteBlock& block) const {
    if (!nucleicAcid_) {
      return AllSet(Mask(block != '\r') & Mask(block != '\n'));
    }
    // Only the letters a, c, g, t and u turn into standard codes by clearing bit 0x20.
    const ByteBlock folded = block & Splat(fold_);
    const auto code = [this](std::size_t i) { return static_cast<std::uint8_t>(standard_[i]); };
    if (!AllSet(Mask(folded == code(0)) | Mask(folded == code(1)) | Mask(folded == code(2)) |
                Mask(folded == code(3)))) {
      return false;
    }
    block = folded;
    return true;
  }

  bool MapBytes(std::string_view bytes, char* out, std::size_t& length) const {
    std::uint16_t seen = 0;
    for (const char c : bytes) {
      const std::uint16_t entry = table_[static_cast<unsigned char>(c)];
      out[length] = static_cast<char>(entry);
      length += (entry & kKept) != 0 ? 1 : 0;
      seen |= entry;
    }
    return (seen & kRefused) == 0;
  }

  const ReadTable& table_;
  bool nucleicAcid_;
  std::uint8_t fold_;
  std::string_view standard_;
};

}  // namespace

SequenceText ReadSequenceText(SequenceKind kind, std::string_view text, bool allowLowercase,
                              bool allowExtended, Prompter& prompter, SequenceText room) {
  SequenceText result;
  result.header = std::move(room.header);
  result.header.clear();
  if (text.starts_with(kUtf8ByteOrderMark)) {
    text.remove_prefix(kUtf8ByteOrderMark.size());
  }
  if (text.starts_with('>')) {
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
    result.header.assign(TrimControl(text.substr(0, lineEnd)));
    text.remove_prefix(lineEnd);
  }
  // Line breaks at the end add nothing. Without them every line break is followed by a
  // kept byte, so the joined lines fill exactly the room counted here: a room of the
  // sequence's own size is reused, a much larger one given back.
  while (text.ends_with('\n') || text.ends_with('\r')) {
    text.remove_suffix(1);
  }
  const std::size_t length = text.size() - CountLineBreaks(text);
  std::string& sequence = room.sequence;
  if (sequence.capacity() / 2 > length) {
    std::string().swap(sequence);
  }
  sequence.clear();
  sequence.resize(length);
  const bool nucleicAcid = IsNucleicAcid(kind);
  const LineJoiner joiner(kind, nucleicAcid && allowLowercase, allowExtended);
  if (!joiner.Join(text, sequence.data())) {
    ReportInvalid(kind, prompter);
    return {};
  }
  result.sequence = std::move(sequence);
  return result;
}

SequenceText ReadSequence(SequenceKind kind, const TextBox& box, bool allowLowercase,
                          bool allowExtended, Prompter& prompter, SequenceText room) {
  return ReadSequenceText(kind, box.Text(), allowLowercase, allowExtended, prompter,
                          std::move(room));
}

}  // namespace helixia
