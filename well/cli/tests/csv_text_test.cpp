// The pieces of the CSV files: fields quoted only when they must be, records
// split back into their fields, numbers in their shortest exact form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/cli/horizon.h"

namespace {

using text::csv_field;
using text::shortest_text;
using text::split_csv_record;

TEST(CsvField, QuotedOnlyWhenItMustBe) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"history", "history"},
      {"top Brent", "top Brent"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"", ""},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(csv_field(text), written) << text;
    const auto back = split_csv_record(written);
    ASSERT_TRUE(back) << written;
    EXPECT_EQ(*back, std::vector<std::string>{text}) << written;
  }
}

TEST(CsvRecord, SplitsAtCommasOutsideQuotes) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(split_csv_record("a,\"b,c\",,d"), (Fields{"a", "b,c", "", "d"}));
  EXPECT_EQ(split_csv_record("10,"), (Fields{"10", ""}));
  EXPECT_FALSE(split_csv_record("\"open,10"));
  EXPECT_FALSE(split_csv_record("\"closed\"x,10"));
}

// Each form reads back to the very value, and no shorter one would: a
// 32-bit value printed as a double would show digits that are not there.
TEST(ShortestText, ReadsBackToTheSameValueOfItsPrecision) {
  EXPECT_EQ(shortest_text(0.1F), "0.1");
  EXPECT_EQ(shortest_text(static_cast<double>(0.1F), well::Precision::single), "0.1");
  EXPECT_EQ(shortest_text(static_cast<double>(0.1F)), "0.10000000149011612");
  EXPECT_EQ(shortest_text(65.0F), "65");
  EXPECT_EQ(shortest_text(0.55), "0.55");
  EXPECT_EQ(shortest_text(-0.75F), "-0.75");
  for (const float value : {2.7999916F, 1e-7F, 3.4e38F, std::numeric_limits<float>::denorm_min()}) {
    const std::string text = shortest_text(value);
    float back = 0.0F;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
}

}  // namespace
