#include "text/terminal_text.h"

#include <locale.h>

#include <array>
#include <cwchar>

namespace text {

namespace {

void append_escaped(std::string& out, unsigned char byte) {
  constexpr std::array<char, 16> digits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  out += "\\x";
  out += digits[byte >> 4U];
  out += digits[byte & 0xFU];
}

struct CodePoint {
  char32_t value = 0;
  std::size_t length = 0;  // bytes; 0: the byte at the start is no UTF-8
};

// The character at the start of text, by the table of well-formed UTF-8
// byte sequences of RFC 3629, section 4.
CodePoint next_code_point(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0FU;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07U;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {};
    value = (value << 6U) | (next & 0x3FU);
  }
  return {value, length};
}

bool is_control(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F);
}

// The widths of characters by wcwidth in the C.UTF-8 locale, set for this
// thread while the object lives; 1 each where the locale is missing.
class CharacterWidths {
 public:
  CharacterWidths() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {
    if (utf8_ != locale_t{}) previous_ = uselocale(utf8_);
  }
  ~CharacterWidths() {
    if (utf8_ == locale_t{}) return;
    uselocale(previous_);
    freelocale(utf8_);
  }
  CharacterWidths(const CharacterWidths&) = delete;
  CharacterWidths& operator=(const CharacterWidths&) = delete;

  std::size_t of(const CodePoint& c) const {
    if (c.length == 0 || utf8_ == locale_t{}) return 1;
    const int width = wcwidth(static_cast<wchar_t>(c.value));
    return width < 0 ? 1 : static_cast<std::size_t>(width);
  }

 private:
  locale_t utf8_;
  locale_t previous_{};
};

}  // namespace

std::string terminal_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const CodePoint c = next_code_point(text);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    if (c.length == 0 || is_control(c.value)) {
      for (std::size_t i = 0; i < length; ++i)
        append_escaped(out, static_cast<unsigned char>(text[i]));
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

std::size_t display_width(std::string_view text) {
  const CharacterWidths widths;
  std::size_t columns = 0;
  while (!text.empty()) {
    const CodePoint c = next_code_point(text);
    columns += widths.of(c);
    text.remove_prefix(c.length == 0 ? 1 : c.length);
  }
  return columns;
}

std::string in_columns(std::string_view text, std::size_t width) {
  if (width == 0) return {};
  const std::size_t columns = display_width(text);
  if (columns <= width) return std::string(text) + std::string(width - columns, ' ');
  // Whole characters up to width - 1 columns, then the ~ (and a blank where
  // a wide character did not fit).
  const CharacterWidths widths;
  std::string out;
  std::size_t used = 0;
  while (!text.empty()) {
    const CodePoint c = next_code_point(text);
    const std::size_t length = c.length == 0 ? 1 : c.length;
    if (used + widths.of(c) + 1 > width) break;
    used += widths.of(c);
    out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out + std::string(width - 1 - used, ' ') + "~";
}

std::size_t cut_point(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text.size();
  const auto continuation = [&](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
  };
  std::size_t cut = most;
  // Back over the continuation bytes of a character the cut would split
  // (at most three: no character is longer than four bytes).
  for (int back = 0; back < 3 && cut > 0 && continuation(cut); ++back) --cut;
  return continuation(cut) ? most : cut;
}

}  // namespace text
