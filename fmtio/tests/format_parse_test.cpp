// Parsing of FORMAT texts: well-formed ones, and malformed ones named with
// the position of the fault.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fmtio/fmtio.h"

namespace fmtio {
namespace {

TEST(FormatParse, AcceptsCaseBlanksNestingAndEmptyGroups) {
  // Blanks count for nothing outside literals, even inside a number, and letters may be of either
  // case. Groups and literals may be empty.
  const char* formats[] = {
      " ( 1 X , F 10 . 2 , e15.4 , A , a3 ) ",
      "('it''s')",
      "('')",
      "()",
      "(2(3(4(5(6(7(8(9x))))))))",  // eight levels, the outer pair included
      "(2(),1x)",
      "(3f10.2/2a4)",
      "(x)",
  };
  for (const char* text : formats) EXPECT_NO_THROW(Format{text}) << text;
}

TEST(FormatParse, RejectsMalformedFormatsNamingTextAndPosition) {
  struct Bad {
    const char* text;
    const char* message_part;
  };
  // Positions count from 1, and a fault at the end of the text lies one past its last character:
  // "(1x,f10.2" has nine characters and fails at 10. A misplaced repeat count is reported where
  // the count stands. In the nesting case the ninth opening parenthesis is at position 17.
  const Bad cases[] = {
      {"1x,f10.2", "\"1x,f10.2\" at position 1"},
      {"(1x,f10.2", "at position 10"},
      {"(1x,f10.2))", "at position 11"},
      {"(2'abc')", "at position 2: repeat count before a text literal"},
      {"(2/)", "at position 2: repeat count before '/'"},
      {"(1x,,f10.2)", "at position 5"},
      {"(,1x)", "at position 2"},
      {"(1x,)", "at position 5"},
      {"(1x f10.2)", "at position 5: ',' expected"},
      {"('abc)", "at position 2: unterminated text literal"},
      {"(f10)", "at position 5: '.' expected"},
      {"(f.2)", "at position 3: digits expected"},
      {"(e15.)", "at position 6: digits expected"},
      {"(i5)", "at position 2: unknown descriptor"},
      {"(0x)", "at position 2"},
      {"(a0)", "at position 2"},
      {"(0(1x))", "at position 2"},
      {"(99999x)", "number too large"},
      {"(1(2(3(4(5(6(7(8(9x)))))))))", "at position 17: parentheses nested deeper than 8 levels"},
      {"", "at position 1"},
  };
  for (const Bad& c : cases) {
    try {
      Format f(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const FormatError& e) {
      // Only a part of the message is compared, so the table needs to hold just the position or
      // the reason that matters for each case.
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << c.text << " gave: " << e.what();
    }
  }
}

// Covers move construction and move assignment, the latter onto a Format that already holds
// another text. The moved-from objects are not looked at again.
TEST(FormatParse, FormatMovesKeepTheirParsedForm) {
  Format a("(1x,f10.2)");
  Format b(std::move(a));
  EXPECT_EQ(b.text(), "(1x,f10.2)");
  Format c("(a1)");
  c = std::move(b);
  EXPECT_EQ(c.text(), "(1x,f10.2)");
}

}  // namespace
}  // namespace fmtio
