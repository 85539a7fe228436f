// Numbers as text: a fixed number of decimals without a negative zero, a
// number of significant digits as printf's %.*g writes them, and a field
// read as a number only when the whole of it is a finite one.
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/csv_record.h"

namespace text {
namespace {

struct Written {
  double value;
  int digits;
  const char* text;
};

TEST(FixedText, DecimalsRoundedAndNoNegativeZero) {
  const Written cases[] = {
      {0.75, 6, "0.750000"},        {-1.23456, 4, "-1.2346"}, {1234.5678, 1, "1234.6"},
      {-0.0, 4, "0.0000"},          {-4e-5, 4, "0.0000"},     {-0.0000004, 6, "0.000000"},
      {-0.0000006, 6, "-0.000001"}, {-0.4, 0, "0"},           {3.0, 0, "3"},
  };
  for (const Written& c : cases)
    EXPECT_EQ(fixed_text(c.value, c.digits), c.text) << c.value << " to " << c.digits;
}

TEST(RoundedText, SignificantDigitsAsPercentG) {
  const Written cases[] = {
      {0.912345678, 6, "0.912346"}, {1234567.0, 4, "1.235e+06"}, {12.0, 4, "12"},
      {0.0001234, 3, "0.000123"},   {0.00001234, 3, "1.23e-05"}, {0.9750000000000001, 12, "0.975"},
      {100000.0, 6, "100000"},      {1000000.0, 6, "1e+06"},     {-0.0, 6, "-0"},
  };
  for (const Written& c : cases)
    EXPECT_EQ(rounded_text(c.value, c.digits), c.text) << c.value << " to " << c.digits;
  EXPECT_EQ(rounded_text(0.1 + 0.2), "0.3");  // six digits unless told
}

TEST(ParseNumber, OnlyAWholeFieldThatIsAFiniteNumber) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"2.5", 2.5},
      {"-3", -3.0},
      {"1e-3", 1e-3},
      {".5", 0.5},
      {"0", 0.0},
      {"", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"+1", std::nullopt},
      {"1x", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"1e400", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"nan", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const auto& [field, value] : cases)
    EXPECT_EQ(parse_number(field), value) << '"' << field << '"';
}

TEST(CsvField, AppendedAfterWhatIsThere) {
  std::string record = "sweep,";
  append_csv_field(record, "top \"B\", west");
  record += ',';
  append_csv_field(record, "plain");
  EXPECT_EQ(record, "sweep,\"top \"\"B\"\", west\",plain");
  EXPECT_EQ(split_csv_record(record),
            (std::vector<std::string>{"sweep", "top \"B\", west", "plain"}));
}

}  // namespace
}  // namespace text
