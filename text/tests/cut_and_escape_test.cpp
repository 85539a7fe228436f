// Text on its way to a terminal: characters kept whole, and every byte that
// is no character or a control written as \xNN.
#include <gtest/gtest.h>

#include <string>

#include "text/terminal_text.h"

namespace text {
namespace {

struct Shown {
  const char* name;
  std::string text;
  std::string shown;
};

const Shown shown_cases[] = {
    {"plain_ascii_and_tab", "survey 7\t(2024).xyz", "survey 7\t(2024).xyz"},
    {"utf8_kept",
     "donn\xc3\xa9"
     "es \xe2\x80\x93 \xf0\x9f\x8c\x8d",
     "donn\xc3\xa9"
     "es \xe2\x80\x93 \xf0\x9f\x8c\x8d"},
    {"controls", "a\nb\rc\x1b[31md\x7f", "a\\x0ab\\x0dc\\x1b[31md\\x7f"},
    {"c1_control_as_utf8",
     "x\xc2\x9b"
     "1m",
     "x\\xc2\\x9b1m"},
    {"no_break_space_kept", "x\xc2\xa0y", "x\xc2\xa0y"},
    {"invalid_bytes", "\xff\xfe\x80", "\\xff\\xfe\\x80"},
    {"latin1_e_acute", "caf\xe9.xyz", "caf\\xe9.xyz"},
    {"truncated_at_end", "ab\xe2\x80", "ab\\xe2\\x80"},
    {"overlong_slash", "\xc0\xaf", "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"beyond_u10ffff", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"nul", std::string("a\0b", 3), "a\\x00b"},
};

void PrintTo(const Shown& c, std::ostream* os) {
  *os << c.name;
}

class TerminalText : public ::testing::TestWithParam<Shown> {};

TEST_P(TerminalText, EscapesWhatIsNoCharacterOrAControl) {
  const Shown& c = GetParam();
  EXPECT_EQ(terminal_text(c.text), c.shown);
  EXPECT_EQ(terminal_text(c.shown), c.shown) << "shown again, the text stays as it is";
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalText, ::testing::ValuesIn(shown_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CutPoint, NeverSplitsACharacter) {
  const std::string text =
      "ab\xe2\x80\x93"
      "c";  // a b, an en dash of three bytes, c
  EXPECT_EQ(cut_point(text, 10), text.size());
  EXPECT_EQ(cut_point(text, 2), 2u);
  EXPECT_EQ(cut_point(text, 3), 2u);
  EXPECT_EQ(cut_point(text, 4), 2u);
  EXPECT_EQ(cut_point(text, 5), 5u);
  // Continuation bytes without a lead are cut where asked.
  EXPECT_EQ(cut_point("\x80\x80\x80\x80\x80", 4), 4u);
}

}  // namespace
}  // namespace text
