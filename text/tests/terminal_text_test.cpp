// Text on its way to a terminal: what could act on it, or is no UTF-8, is
// written as \xNN; what remains takes its characters' columns.
#include "text/terminal_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

namespace {

using text::display_width;
using text::in_columns;
using text::terminal_text;

TEST(TerminalText, EscapesControlsAndWhatIsNoUtf8AndKeepsTheRest) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain, with a\ttab", "plain, with a\ttab"},
      {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
      {"C1 \xC2\x9B here", "C1 \\xc2\\x9b here"},  // U+009B, the C1 CSI
      {"\xC3\xB6 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "\xC3\xB6 \xE2\x82\xAC \xF0\x9F\x98\x80"},    // ö € 😀
      {"\xFF\xFE", "\\xff\\xfe"},                    // never in UTF-8
      {"\xC0\xAF", "\\xc0\\xaf"},                    // an overlong '/'
      {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},           // overlong in three bytes
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},           // a surrogate, U+D800
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
      {"cut \xE2\x82", "cut \\xe2\\x82"},            // a character cut short
      {"\xE2\x82x", "\\xe2\\x82x"},                  // ... or broken off
      {"\x80 alone", "\\x80 alone"},                 // a continuation alone
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(terminal_text(text), shown) << shown;
}

bool wide_characters_known() {
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 == locale_t{}) return false;
  freelocale(utf8);
  return true;
}

TEST(DisplayWidth, CountsCharactersNotBytes) {
  EXPECT_EQ(display_width("Kell-Marl"), 9u);
  EXPECT_EQ(display_width("\xC3\x96lschiefer"), 10u);  // Ölschiefer
  EXPECT_EQ(display_width("\\x1b"), 4u);
  EXPECT_EQ(display_width("\xE7\xA0\x82\xE5\xB2\xA9"), wide_characters_known() ? 4u : 2u);
  if (wide_characters_known()) {
    EXPECT_EQ(display_width("e\xCC\x81"), 1u);  // e and a combining acute
  }
}

TEST(InColumns, PadsOrCutsAfterWholeCharacters) {
  EXPECT_EQ(in_columns("Top", 6), "Top   ");
  EXPECT_EQ(in_columns("\xC3\x96l", 4), "\xC3\x96l  ");
  EXPECT_EQ(in_columns("Tarn-Sandstone", 6), "Tarn-~");
  EXPECT_EQ(in_columns("\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C", 3), "\xC3\x9C\xC3\x9C~");
  if (wide_characters_known()) {
    // Four wide characters in 6 columns: two, a blank where the third
    // would pass the ~, and the ~.
    EXPECT_EQ(in_columns("\xE7\xA0\x82\xE5\xB2\xA9\xE7\xA0\x82\xE5\xB2\xA9", 6),
              "\xE7\xA0\x82\xE5\xB2\xA9 ~");
  }
}

}  // namespace
