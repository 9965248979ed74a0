// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/invalid_character.h"

#include <algorithm>
#include <array>

#include "core/utf8.h"
#include "text/sequence_lines.h"
#include "text/text_bytes.h"

namespace helixia {
namespace {

// How the reader sees each byte of a sequence line before checking it: a to z upper-cased
// where allowed, and line breaks as A, a code of every alphabet and setting, so that the
// check skips them while offsets stay those of the text.
using ByteView = std::array<char, 256>;

constexpr ByteView MakeByteView(bool upperCase) {
  ByteView view{};
  for (std::size_t byte = 0; byte < view.size(); ++byte) {
    const bool lower = byte >= 'a' && byte <= 'z';
    view[byte] = static_cast<char>(upperCase && lower ? byte - 'a' + 'A' : byte);
  }
  view['\r'] = view['\n'] = 'A';
  return view;
}

constexpr ByteView kAsIs = MakeByteView(false);
constexpr ByteView kUpperCased = MakeByteView(true);

// Line breaks before offset: CR LF, LF and a lone CR each end one line.
std::size_t LineBreaksBefore(std::string_view text, std::size_t offset) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    const bool lineFeed = text[i] == '\n';
    const bool loneReturn = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
    breaks += lineFeed || loneReturn ? 1 : 0;
  }
  return breaks;
}

InvalidCharacter PlaceOf(std::string_view text, std::size_t offset) {
  const std::size_t lastBreak = text.find_last_of("\r\n", offset);
  std::size_t lineBegin = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  if (lineBegin == 0 && text.starts_with(kUtf8ByteOrderMark)) {
    lineBegin = kUtf8ByteOrderMark.size();
  }
  return {LineBreaksBefore(text, lineBegin) + 1, offset - lineBegin + 1, offset,
          Utf8CharacterAt(text, offset).size()};
}

}  // namespace

std::optional<InvalidCharacter> FirstInvalidCharacter(SequenceKind kind, std::string_view text,
                                                      bool allowLowercase, bool allowExtended) {
  if (kind == SequenceKind::PROT) {
    return std::nullopt;
  }
  const ByteView& view = allowLowercase ? kUpperCased : kAsIs;
  std::array<char, 4096> chunk{};
  for (std::size_t begin = SequenceLinesBegin(text); begin < text.size(); begin += chunk.size()) {
    const std::size_t size = std::min(chunk.size(), text.size() - begin);
    std::transform(text.begin() + static_cast<std::ptrdiff_t>(begin),
                   text.begin() + static_cast<std::ptrdiff_t>(begin + size), chunk.begin(),
                   [&view](char c) { return view[static_cast<unsigned char>(c)]; });
    const std::size_t invalid =
        FirstInvalidCode(kind, std::string_view(chunk.data(), size), allowExtended);
    if (invalid < size) {
      return PlaceOf(text, begin + invalid);
    }
  }
  return std::nullopt;
}

}  // namespace helixia
