// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text_decoding.h"

#include <QStringDecoder>
#include <cstdint>
#include <cstring>

#include "text/text_bytes.h"

namespace helixia {
namespace {

constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// The length of the valid UTF-8 character at the start of text, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continues = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < text.size() && byte(i) >= low && byte(i) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    return continues(1) ? 2 : 0;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

// The number of bytes from the start that are plain ASCII, eight at a time.
std::size_t AsciiPrefix(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) {
      break;
    }
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) {
    ++i;
  }
  return i;
}

std::string FromUtf16(std::string_view bytes, QStringDecoder::Encoding encoding) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  const QString text =
      decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return text.toStdString();
}

// The length of the longest start of text that is valid UTF-8.
std::size_t ValidUtf8Prefix(std::string_view text) {
  std::size_t valid = 0;
  while (valid < text.size()) {
    valid += AsciiPrefix(text.substr(valid));
    if (valid == text.size()) {
      break;
    }
    const std::size_t length = Utf8CharacterLength(text.substr(valid));
    if (length == 0) {
      break;
    }
    valid += length;
  }
  return valid;
}

}  // namespace

std::string DecodeFileText(std::string bytes) {
  const std::string_view all(bytes);
  if (all.starts_with(kUtf16LittleMark)) {
    return FromUtf16(all.substr(2), QStringDecoder::Utf16LE);
  }
  if (all.starts_with(kUtf16BigMark)) {
    return FromUtf16(all.substr(2), QStringDecoder::Utf16BE);
  }
  if (all.starts_with(kUtf8ByteOrderMark)) {
    bytes.erase(0, kUtf8ByteOrderMark.size());
  }
  std::string_view rest(bytes);
  std::size_t valid = ValidUtf8Prefix(rest);
  if (valid == rest.size()) {
    return bytes;  // the usual case: no copy
  }
  std::string text;
  text.reserve(rest.size() + rest.size() / 8);
  while (!rest.empty()) {
    text.append(rest.substr(0, valid));
    rest.remove_prefix(valid);
    if (rest.empty()) {
      break;
    }
    // A byte that starts no valid character is the Latin-1 code point of its value.
    const auto latin1 = static_cast<unsigned char>(rest.front());
    text += static_cast<char>(0xC0 | (latin1 >> 6));
    text += static_cast<char>(0x80 | (latin1 & 0x3F));
    rest.remove_prefix(1);
    valid = ValidUtf8Prefix(rest);
  }
  return text;
}

}  // namespace helixia
