// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes reading and displaying sequence text. Byte 0 picks the kind and the settings,
// byte 1 the codes per line and a header width, the rest is the box's text. Any accepted
// DNA or RNA text, displayed and read back, must give the same sequence and the shortened
// header; a header shortened to a width fits it. A first invalid character is found
// exactly when the reader rejects the text, and every code read maps back to the byte it
// came from, alike in both ways of laying out a box and in the text's unchecked codes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "memory_text_box.h"
#include "text/box_positions.h"
#include "text/invalid_character.h"
#include "text/sequence_codes.h"
#include "text/sequence_display.h"
#include "text/sequence_reader.h"

namespace {

class CountingPrompter final : public helixia::Prompter {
 public:
  void Notify(std::string_view, std::string_view, helixia::MessageIcon) override { ++notices; }
  bool Confirm(std::string_view, std::string_view) override { return false; }
  int notices = 0;
};

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  using helixia::SequenceKind;
  const SequenceKind kinds[] = {SequenceKind::DNA, SequenceKind::RNA, SequenceKind::PROT};
  const SequenceKind kind = kinds[data[0] % 3];
  const bool lowercase = (data[0] & 4) != 0;
  const bool extended = (data[0] & 8) != 0;
  const std::int32_t codesPerLine = data[1] % 80;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  CountingPrompter prompter;
  const helixia::SequenceText read =
      helixia::ReadSequenceText(kind, text, lowercase, extended, prompter);
  const bool rejected = prompter.notices > 0;
  Require(helixia::FirstInvalidCharacter(kind, text, lowercase, extended).has_value() == rejected);
  const helixia::BoxLayout layout(text);
  const helixia::BoxLayout counted(text, read.sequence.size());
  Require(rejected ||
          (layout.Codes() == read.sequence.size() && counted.Codes() == read.sequence.size()));
  const bool upperCased = lowercase && kind != SequenceKind::PROT;
  const std::string codes = helixia::SequenceCodes(text);
  Require(codes.size() == layout.Codes());
  for (std::size_t k = 0; k < read.sequence.size(); ++k) {
    const std::size_t offset = layout.TextOf({k, k + 1}).begin;
    Require(counted.TextOf({k, k + 1}).begin == offset && codes[k] == text[offset]);
    const char byte = text[offset];
    const bool lower = byte >= 'a' && byte <= 'z';
    Require((upperCased && lower ? static_cast<char>(byte - 'a' + 'A') : byte) == read.sequence[k]);
  }

  const std::string shown = helixia::ShortenHeader(read.header);
  Require(helixia::ShortenHeader(shown) == shown);
  const std::size_t width = 3 + data[1] % 88;
  const std::string fitted = helixia::ShortenHeaderTo(read.header, width);
  Require(fitted.size() <= width && helixia::ShortenHeaderTo(fitted, width) == fitted);

  helixia::MemoryTextBox box;
  helixia::DisplaySequence(box, read.header, read.sequence, codesPerLine, true);
  if (kind == SequenceKind::PROT || rejected) {
    return 0;
  }
  const helixia::SequenceText again =
      helixia::ReadSequence(kind, box, lowercase, extended, prompter);
  Require(prompter.notices == 0);
  Require(again.sequence == read.sequence);
  Require(again.header == shown);
  return 0;
}
