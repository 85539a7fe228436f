// Fw.d and Ew.d editing of 32-bit reals.
#include "fmtio/number_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace fmtio {
namespace {

// One field to edit and the whole text it should give. `expected` counts the leading blanks too,
// so its length is `width`.
struct EditCase {
  float value;
  char kind;  // 'F' or 'E'
  int width;
  int digits;
  const char* expected;
};

std::string edit(const EditCase& c) {
  std::string out = "<";  // editing appends
  if (c.kind == 'F') {
    edit_fixed(c.value, c.width, c.digits, out);
  } else {
    edit_exponent(c.value, c.width, c.digits, out);
  }
  // Taking the mark off shows that the editor kept what was there: had it cleared the string, the
  // field would lose its own first character here and the comparison would fail.
  return out.substr(1);
}

TEST(NumberEdit, FixedAndExponentFields) {
  // The sign of a NaN shows in its tag: nan gives #NAN and -nan gives #IND, while both infinities
  // give #INF.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Rounding goes in two steps, first to 7 significant digits, then to the field. The float 1.005f
  // lies just below 1.005, but its 7 digits are 1.005000, so F10.2 gives 1.01 where rounding the
  // exact value would give 1.00. A minus sign goes when all digits shown are zero: -0.001 gives
  // .00, but -0.005 gives -.01. What does not fit becomes asterisks: -1234567.00 needs 11
  // characters and has 10.
  const EditCase cases[] = {
      // Fw.d: no leading zero, half away from zero, 7 significant digits.
      {100.0f, 'F', 10, 2, "    100.00"},
      {-0.001f, 'F', 10, 2, "       .00"},
      {0.125f, 'F', 10, 2, "       .13"},
      {-0.125f, 'F', 10, 2, "      -.13"},
      {1.005f, 'F', 10, 2, "      1.01"},
      {1234.5678f, 'F', 10, 4, " 1234.5680"},
      {1234567.0f, 'F', 10, 2, "1234567.00"},
      {-1234567.0f, 'F', 10, 2, "**********"},
      {123456.0f, 'F', 7, 2, "*******"},
      {0.25f, 'F', 10, 4, "     .2500"},
      {0.0f, 'F', 10, 2, "       .00"},
      {-0.0f, 'F', 10, 2, "       .00"},
      {0.0f, 'F', 7, 2, "    .00"},
      {100.0f, 'F', 7, 2, " 100.00"},
      {30.0f, 'F', 10, 2, "     30.00"},
      {5.0f, 'F', 10, 2, "      5.00"},
      {0.005f, 'F', 10, 2, "       .01"},
      {0.0049f, 'F', 10, 2, "       .00"},
      {-0.005f, 'F', 10, 2, "      -.01"},
      {9.995f, 'F', 10, 2, "     10.00"},
      {99.5f, 'F', 4, 0, "100."},
      {12.0f, 'F', 5, 0, "  12."},
      {0.4f, 'F', 5, 0, "    ."},
      {-2.5f, 'F', 6, 3, "-2.500"},
      {-2.5f, 'F', 5, 3, "*****"},
      {0.3048f, 'F', 10, 4, "     .3048"},
      {2.66665f, 'F', 10, 4, "    2.6667"},
      {16777216.0f, 'F', 12, 1, "  16777220.0"},
      {0.1f, 'F', 14, 10, "   .1000000000"},
      {0.123456789f, 'F', 12, 10, " .1234568000"},
      {99999.99f, 'F', 10, 1, "  100000.0"},
      {0.00005f, 'F', 10, 4, "     .0001"},
      {0.00004f, 'F', 10, 4, "     .0000"},
      {-0.0005f, 'F', 7, 3, "  -.001"},
      {-0.00049f, 'F', 7, 3, "   .000"},
      {5.0f, 'F', 2, 0, "5."},
      {12345678.0f, 'F', 16, 2, "     12345680.00"},
      // Numbers of 16 characters and of more.
      {-123456.7f, 'F', 17, 8, " -123456.70000000"},
      {-1234567.0f, 'F', 17, 8, "-1234567.00000000"},
      {1.0e15f, 'F', 20, 2, " 1000000000000000.00"},
      {3.4028235e38f, 'F', 45, 2, "   340282400000000000000000000000000000000.00"},
      // Ew.d: .d1..dd, exponent letter, sign, two digits.
      {1.0f, 'E', 15, 4, "      .1000E+01"},
      {12345.0f, 'E', 15, 4, "      .1235E+05"},
      {0.002f, 'E', 15, 4, "      .2000E-02"},
      {52.5f, 'E', 15, 4, "      .5250E+02"},
      {32.5f, 'E', 15, 4, "      .3250E+02"},
      {0.0f, 'E', 15, 4, "      .0000E+00"},
      {-52.5f, 'E', 15, 4, "     -.5250E+02"},
      {9.99996f, 'E', 15, 4, "      .1000E+02"},
      {0.5f, 'E', 15, 4, "      .5000E+00"},
      {1.0e-40f, 'E', 15, 4, "      .1000E-39"},
      {3.0e38f, 'E', 15, 4, "      .3000E+39"},
      {1.2345678f, 'E', 15, 9, " .123456800E+01"},
      {1.0f, 'E', 8, 4, "********"},
      {1.0f, 'E', 9, 4, ".1000E+01"},
      {0.5f, 'E', 6, 0, " .E+01"},
      {0.4f, 'E', 6, 0, " .E+00"},
      {1.0e-45f, 'E', 15, 4, "      .1000E-44"},
      {1.5f, 'E', 16, 11, ".15000000000E+01"},
      {-1.5f, 'E', 17, 11, "-.15000000000E+01"},
      // NaN and infinity: asterisk, tag, padded with asterisks.
      {nan, 'F', 10, 2, "******#NAN"},
      {-nan, 'E', 15, 4, "***********#IND"},
      {inf, 'F', 10, 2, "******#INF"},
      {-inf, 'E', 15, 4, "***********#INF"},
      {inf, 'F', 3, 1, "***"},
  };
  for (const EditCase& c : cases) {
    EXPECT_EQ(edit(c), c.expected) << c.kind << c.width << '.' << c.digits << " of " << c.value;
  }
}

TEST(NumberEdit, ExponentBeyondTwoDigitsDropsTheLetter) {
  // Built by hand, because no float gets this far: the largest is about .34E+39. The digits stand
  // after the point, so this is .1 x 10^100, and the editor fills up the zeros of .1000 itself.
  Decimal x;
  x.digits[0] = '1';
  x.count = 1;
  x.exponent = 100;
  std::string out;
  edit_exponent(x, 15, 4, out);
  EXPECT_EQ(out, "      .1000+100");
  out.clear();
  x.exponent = -100;
  x.negative = true;
  edit_exponent(x, 15, 4, out);
  EXPECT_EQ(out, "     -.1000-100");
  out.clear();
  // The largest exponent that still has two digits, so the letter is back.
  x.exponent = 99;
  x.negative = false;
  edit_exponent(x, 15, 4, out);
  EXPECT_EQ(out, "      .1000E+99");
}

TEST(NumberEdit, RoundingCarriesIntoANewDigit) {
  Decimal x;
  // Nines fill the whole array, though `count` lets only the first five take part.
  for (char& c : x.digits) c = '9';
  x.count = 5;
  x.exponent = 2;  // 99.999
  // Cut to three digits, 99.999 rounds up and the carry runs through all the nines to 100. That is
  // .1 x 10^3: one digit is left, without its trailing zeros, and the exponent goes from 2 to 3.
  round_digits(x, 3);
  EXPECT_EQ(x.count, 1);
  EXPECT_EQ(x.digits[0], '1');
  EXPECT_EQ(x.exponent, 3);
}

TEST(NumberEdit, AppendsToWhatIsAlreadyInTheRecord) {
  std::string out = " time";
  edit_fixed(5.0f, 10, 2, out);
  edit_exponent(-1.0f, 11, 4, out);
  // The 5 characters already there, then 10 and 11 for the two fields.
  EXPECT_EQ(out, " time      5.00 -.1000E+01");
}

}  // namespace
}  // namespace fmtio
