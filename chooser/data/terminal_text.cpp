#include "data/terminal_text.h"

#include <array>

namespace chooser::data {
namespace {

void append_escaped(std::string& out, unsigned char byte) {
  constexpr std::array<char, 16> digits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  out += "\\x";
  out += digits[byte >> 4U];
  out += digits[byte & 0xFU];
}

bool continuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// The length of the well-formed UTF-8 character of two or more bytes at the
// start of the text (RFC 3629, section 4: no overlong forms, no surrogates,
// nothing beyond U+10FFFF), or 0 when the bytes there are none.
std::size_t multibyte_length(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!continuation(at(i))) return 0;
  return length;
}

}  // namespace

std::string terminal_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
        append_escaped(out, byte);
      else
        out += text[i];
      ++i;
      continue;
    }
    const std::size_t length = multibyte_length(text.substr(i));
    const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (length == 0) {
      append_escaped(out, byte);
      ++i;
    } else if (c1) {
      append_escaped(out, byte);
      append_escaped(out, static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::size_t cut_point(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text.size();
  std::size_t cut = most;
  // Back over the continuation bytes of a character the cut would split
  // (at most three: no character is longer than four bytes).
  for (int back = 0; back < 3 && cut > 0 && continuation(static_cast<unsigned char>(text[cut]));
       ++back)
    --cut;
  return continuation(static_cast<unsigned char>(text[cut])) ? most : cut;
}

}  // namespace chooser::data
