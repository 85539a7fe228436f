// Records read back by the FORMAT they were written with: whatever
// write_formatted makes of a value (a number, asterisks for one too wide,
// the tag of an infinity or a NaN) is a record of its format, with the
// value within the rounding of its field; a line off by one column, one
// digit or one character is not.
#include "fmtio/record_fields.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using RecordFields = IoTest;

// The lines of a file as written, without their CR LF.
std::vector<std::string> records_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The value a field of d decimals shows (F: d decimals; E: d significant
// digits), or the kind that stands in its place.
void expect_field(std::string_view field, float written, bool exponent, int decimals,
                  const std::string& where) {
  const FieldValue got = field_value(field);
  if (std::isnan(written)) {
    EXPECT_EQ(got.kind, FieldValue::Kind::not_a_number) << where;
  } else if (std::isinf(written)) {
    EXPECT_EQ(got.kind, FieldValue::Kind::infinity) << where;
  } else if (got.kind == FieldValue::Kind::too_wide) {
    EXPECT_GT(std::fabs(written), 1e4F) << where << ": only a large value leaves its field";
  } else {
    ASSERT_EQ(got.kind, FieldValue::Kind::number) << where;
    // Half a unit of the last digit shown, and the float's own rounding.
    const double unit =
        exponent ? std::pow(10.0, std::floor(std::log10(std::fabs(double{written}))) + 1 - decimals)
                 : std::pow(10.0, -decimals);
    EXPECT_LE(std::fabs(got.value - written), 0.5 * unit * (1 + 1e-6) + 1e-7 * std::fabs(written))
        << where;
  }
}

TEST_F(RecordFields, EveryRecordWrittenReadsBackWithItsValues) {
  const std::vector<float> values{0.0F,    0.25F,  -0.25F,   1.1F,    120.0F,  -3.14159F,
                                  1400.0F, 0.002F, 64500.0F, 9.99e6F, -1.0e9F, 1.0e-30F,
                                  3.0e38F, inf,    -inf,     nan,     -nan};
  struct Shape {
    bool exponent;
    int decimals;
  };
  struct Case {
    const char* format;
    std::vector<Shape> fields;
  };
  const std::vector<Case> cases{
      {"(1x,f10.2,1x,f10.4)", {{false, 2}, {false, 4}}},
      {"(f10.2,1x,e15.4)", {{false, 2}, {true, 4}}},
      {"(' oil generation: tti = ',e15.4,' time = ',f10.2)", {{true, 4}, {false, 2}}},
      {"(2x,2(f6.1,' |'),e12.3)", {{false, 1}, {false, 1}, {true, 3}}},
  };
  for (const Case& c : cases) {
    // Each value in each field in turn, the others 1.
    std::vector<std::vector<float>> written;
    for (std::size_t k = 0; k < c.fields.size(); ++k) {
      for (const float v : values) {
        std::vector<float> record(c.fields.size(), 1.0F);
        record[k] = v;
        written.push_back(record);
      }
    }
    Io& io = make_io();
    open_unit(io, 11, "R.DAT", OpenMode::new_file);
    const Format format(c.format);
    for (const std::vector<float>& record : written) {
      const std::vector<OutItem> items(record.begin(), record.end());
      write_formatted(io, 11, format, items);
    }
    close_unit(io, 11);
    const std::vector<std::string> records = records_of(read_file("R.DAT"));
    ASSERT_EQ(records.size(), written.size()) << c.format;
    for (std::size_t r = 0; r < records.size(); ++r) {
      const auto fields = record_fields(format, records[r]);
      ASSERT_TRUE(fields) << c.format << ": '" << records[r] << "' not read back";
      ASSERT_EQ(fields->size(), c.fields.size()) << records[r];
      for (std::size_t k = 0; k < fields->size(); ++k) {
        expect_field((*fields)[k], written[r][k], c.fields[k].exponent, c.fields[k].decimals,
                     std::string(c.format) + " '" + records[r] + "' field " + std::to_string(k));
      }
    }
  }
}

TEST_F(RecordFields, LinesThatNoWriteMakesAreNoRecords) {
  struct Case {
    const char* format;
    const char* line;
    bool record;
  };
  const std::string stars = " " + std::string(72, '*');
  const std::string stars_unled = stars.substr(1);
  for (const Case c : {
           Case{"(1x,f10.2,1x,f10.4)", "     120.00      .2500", true},
           {"(1x,f10.2,1x,f10.4)", "    120.00      .2500", false},    // a column short
           {"(1x,f10.2,1x,f10.4)", "     120.00      .2500 ", false},  // one too many
           {"(1x,f10.2,1x,f10.4)", "     120.00       .250", false},   // three decimals
           {"(1x,f10.2,1x,f10.4)", "     120.0a      .2500", false},   // not a digit
           {"(1x,f10.2,1x,f10.4)", "      120.00     .2500", false},   // the blank moved
           {"(1x,f10.2,1x,f10.4)", "      -5.00 ******#INF", true},    // an infinite depth
           {"(1x,f10.2,1x,f10.4)", " ********** **********", true},    // both too wide
           {"(1x,f10.2,1x,f10.4)", "     120.00 #INF******", false},   // the tag first
           {"(1x,f10.2,1x,f10.4)", "     120.00      #INF", false},    // blanks and a tag
           {"(1x,f10.2,1x,f10.4)", "     - 1.00      .2500", false},   // a sign apart
           {"(1x,f10.2,1x,f10.4)", "          .      .2500", false},   // a point alone
           {"(f10.2,1x,e15.4)", "    100.00       .1400E+01", true},
           {"(f10.2,1x,e15.4)", "    100.00       .1400e+01", false},  // a small e
           {"(f10.2,1x,e15.4)", "    100.00       .14000E+1", false},  // one exponent digit
           {"(f10.2,1x,e15.4)", "    100.00        1400.000", false},  // no exponent
           {"(f10.2,1x,e15.4)", "    100.00      -.1400E-01", true},
           {"(f10.2,1x,e15.4)", "    100.00 ***********#NAN", true},
           {"(f10.2,1x,e15.4)", "    100.00 ***********#IND", true},
           {"(f10.2,1x,e15.4)", "    100.00 ***********#XYZ", false},
           {"(' at ',f10.2)", " at      85.00", true},
           {"(' at ',f10.2)", " At      85.00", false},
           {"(1x,72('*'))", stars.c_str(), true},
           {"(1x,72('*'))", stars_unled.c_str(), false},
           {"(1x,a72/)", stars.c_str(), false},  // two records
           {"(a,'|')", "abc|", false},           // an A of no width
           {"(a3,'|')", "a c|", true},
       }) {
    EXPECT_EQ(record_fields(Format(c.format), c.line).has_value(), c.record)
        << c.format << " '" << c.line << "'";
  }
}

TEST(FieldValue, TellsNumbersFromTheirStandIns) {
  struct Case {
    const char* field;
    FieldValue::Kind kind;
    double value;
  };
  for (const Case c : {
           Case{"    120.00", FieldValue::Kind::number, 120.0},
           {"       .00", FieldValue::Kind::number, 0.0},
           {"     -2.50", FieldValue::Kind::number, -2.5},
           {"      .4000E+04", FieldValue::Kind::number, 4000.0},
           {"     -.1250E-02", FieldValue::Kind::number, -0.00125},
           {"**********", FieldValue::Kind::too_wide, 0},
           {"******#INF", FieldValue::Kind::infinity, 0},
           {"******#NAN", FieldValue::Kind::not_a_number, 0},
           {"******#IND", FieldValue::Kind::not_a_number, 0},
       }) {
    const FieldValue got = field_value(c.field);
    EXPECT_EQ(got.kind, c.kind) << c.field;
    if (c.kind == FieldValue::Kind::number) {
      EXPECT_DOUBLE_EQ(got.value, c.value) << c.field;
    }
  }
}

}  // namespace
}  // namespace fmtio::testing
