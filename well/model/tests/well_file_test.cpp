/*
 * Feeds small well texts to parse_well_file and checks either the WellFile it gives or the line,
 * field and message of the WellFileError it returns instead. Texts expected to parse go through
 * parsed(), which fails the test on an error; texts expected to be refused are parsed directly,
 * and the variant is checked before the error is taken out. Line numbers count from 1, and 0 marks
 * an error of the file as a whole. Two tests go on to model_well, to show that what the parser
 * accepts can also be modelled.
 */
#include "well/model/well_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>

#include "well/model/tests/test_wells.h"
#include "well/model/well_model.h"

namespace well {
namespace {

using testing::example_well;
using testing::parsed;

// The counts and values are those of the example file itself, so a statement added to or taken
// from that file has to be followed here.
TEST(WellFile, ExampleWellIsReadWhole) {
  const WellFile well = example_well();
  EXPECT_EQ(well.title, "Example well 7/12-3 (made up)");
  EXPECT_FALSE(well.feet);
  ASSERT_EQ(well.regimes.size(), 2U);
  EXPECT_EQ(well.regimes[1].age_ma, 60);
  EXPECT_EQ(well.regimes[1].value, 30);
  ASSERT_EQ(well.units.size(), 10U);
  EXPECT_EQ(well.units[2].name, "Kell-Marl");
  // The fractions are an array indexed by the Lithology enumerator, hence the cast. A half is
  // exact in binary, so plain equality is enough.
  EXPECT_EQ(well.units[2].lithology.fraction[static_cast<int>(Lithology::shale)], 0.5);
  EXPECT_EQ(well.units[2].lithology.fraction[static_cast<int>(Lithology::limestone)], 0.5);
  ASSERT_EQ(well.erosions.size(), 1U);
  EXPECT_EQ(well.erosions[0].thickness, 350);
  EXPECT_EQ(well.hiatuses.size(), 1U);
  EXPECT_EQ(well.ro.size(), 6U);
  EXPECT_EQ(well.temperatures.size(), 1U);
  ASSERT_EQ(well.bhts.size(), 4U);
  EXPECT_EQ(well.bhts[0].circulation_hours, 4);
  EXPECT_FALSE(well.bhts[3].circulation_hours.has_value());
  // Compared with the line before it instead of a fixed number, so that lines added higher up in
  // the example file do not break the check.
  EXPECT_EQ(well.bhts[3].line, well.bhts[2].line + 1);
}

// One text mixes the separators: commas, blanks, a tab, and a carriage return before one newline.
// A comment may take a whole line or follow a statement. The word heatflow selects the kind of
// regime; without it the third number is a gradient.
TEST(WellFile, CommasBlanksCommentsAndKindsOfRegime) {
  const WellFile well = parsed(
      "# a comment line\n"
      "\n"
      "units ft   # feet\n"
      "regime 50,18,heatflow,65\n"
      "regime 20 12 27.5\r\n"
      "unit A,50,30,1000,sandstone:0.25,shale:0.75\n"
      "unit B\t30 0 2000 shale:0.5 siltstone:0.5\n"
      "bht 2500 80 10 5.5\n");
  ASSERT_EQ(well.regimes.size(), 2U);
  EXPECT_TRUE(well.feet);
  EXPECT_EQ(well.regimes[0].kind, RegimeKind::heatflow);
  EXPECT_EQ(well.regimes[0].value, 65);
  EXPECT_EQ(well.regimes[1].kind, RegimeKind::gradient);
  EXPECT_EQ(well.regimes[1].value, 27.5);
  ASSERT_EQ(well.units.size(), 2U);
  EXPECT_EQ(well.units[0].lithology.fraction[static_cast<int>(Lithology::sandstone)], 0.25);
  EXPECT_EQ(well.units[1].lithology.fraction[static_cast<int>(Lithology::siltstone)], 0.5);
  // The circulation time is an optional, and an empty one never equals a number, so this also
  // fails when the fourth value of the bht line is not read.
  EXPECT_EQ(well.bhts[0].circulation_hours, 5.5);
  // A foot is 0.3048 m, thus 0.0003048 km.
  EXPECT_DOUBLE_EQ(km_per_file_unit(well), 0.0003048);
}

// One row of the table of refused lines. The members are filled by position, so their order has to
// match the rows.
struct BrokenLine {
  const char* text;  // replaces line 4 of the good file below
  int line;
  // The name of the value at fault, or STATEMENT when the fault is an unknown keyword or a word
  // too many.
  const char* field;
  const char* message;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenLine. It makes a failing case show its text instead of the bytes of the struct.
void PrintTo(const BrokenLine& c, std::ostream* out) {
  *out << '"' << c.text << '"';
}

// A good file of six lines; each case replaces its fourth.
constexpr const char* good[] = {
    "title broken lines",         "regime 100 20 30",      "unit A 100 80 1000 shale",
    "unit B 80 60 500 sandstone", "unit C 50 0 800 chalk", "ro 1500 0.6",
};

// Holds no state; it only ties the table below to the test body through the parameter type.
class WellFileErrors : public ::testing::TestWithParam<BrokenLine> {};

// Builds the six-line file around the case's text and expects the parser to stop at the stated
// place. A new case has to be wrong in the setting of the other five lines, or be the cause of an
// error in a later one.
TEST_P(WellFileErrors, NameTheLineAndTheField) {
  const BrokenLine& c = GetParam();
  std::string text;
  for (int i = 0; i < 6; ++i) text += std::string(i == 3 ? c.text : good[i]) + "\n";
  const auto result = parse_well_file(text);
  // Has to be an ASSERT: std::get on a variant that holds a WellFile would throw.
  ASSERT_TRUE(std::holds_alternative<WellFileError>(result)) << c.text;
  const auto& error = std::get<WellFileError>(result);
  EXPECT_EQ(error.line, c.line) << describe(error);
  EXPECT_EQ(error.field, c.field) << describe(error);
  EXPECT_NE(error.message.find(c.message), std::string::npos) << describe(error);
}

// Cases about ages and depths depend on the five lines kept. With unit B replaced, the column is
// 1000 + 800 = 1800 m, so a %Ro at 2500 m lies below it. An erosion of 1500 m at 60 Ma finds only
// the 1000 m of unit A. Unit A ends at 80 Ma, so a unit B from 90 Ma is out of order.
INSTANTIATE_TEST_SUITE_P(
    Table, WellFileErrors,
    ::testing::Values(
        BrokenLine{"unit B 80 60 five sandstone", 4, "THICKNESS", "'five' is not a number"},
        BrokenLine{"unit B 80 60 -5 sandstone", 4, "THICKNESS", "above 0"},
        BrokenLine{"unit B 80 60 500", 4, "LITHOLOGY", "missing"},
        BrokenLine{"unit B 80 60 500 granite", 4, "LITHOLOGY", "unknown 'granite'"},
        BrokenLine{"unit B 80 60 500 shale:0.6,sandstone:0.3", 4, "LITHOLOGY", "sum to 0.9, not 1"},
        BrokenLine{"unit B 80 60 500 shale:0.6,shale:0.4", 4, "LITHOLOGY", "given twice"},
        BrokenLine{"unit B 80 60 500 shale:x", 4, "LITHOLOGY", "fraction of shale"},
        BrokenLine{"unit B 60 80 500 shale", 4, "AGE_TO", "younger than AGE_FROM"},
        BrokenLine{"unit B 90 60 500 shale", 4, "AGE_FROM", "oldest first"},
        BrokenLine{"unit A 80 60 500 shale", 4, "NAME", "already on line 3"},
        BrokenLine{"unit", 4, "NAME", "missing"}, BrokenLine{"unit B 80", 4, "AGE_TO", "missing"},
        BrokenLine{"regime 120 20 30", 4, "AGE", "oldest first"},
        BrokenLine{"regime 40 20 heatflow -3", 4, "HEATFLOW", "above 0"},
        BrokenLine{"regime 40 warm 30", 4, "SURFACE_C", "not a number"},
        BrokenLine{"erosion 55 52 100 9", 4, "STATEMENT", "unexpected '9'"},
        BrokenLine{"erosion 85 70 100", 4, "AGE_FROM", "overlaps the unit A of line 3"},
        BrokenLine{"hiatus 55 40", 5, "AGE_FROM", "overlaps the hiatus of line 4"},
        BrokenLine{"hiatus 120 110", 4, "AGE_FROM", "before the oldest unit"},
        BrokenLine{"erosion 60 55 1500", 4, "THICKNESS", "removes more than there is"},
        BrokenLine{"erosion 200 150 10", 4, "AGE_FROM", "no unit is laid down before"},
        BrokenLine{"units yards", 4, "UNITS", "m or ft"},
        BrokenLine{"title again", 4, "TITLE", "given twice"},
        BrokenLine{"ro 2500 0.8", 4, "DEPTH", "below the base of the oldest unit (1800 m)"},
        BrokenLine{"ro 500 0", 4, "PERCENT", "above 0"},
        BrokenLine{"bht 500 60 0", 4, "HOURS_SINCE", "above 0"},
        BrokenLine{"bht 500 60 5 zero", 4, "CIRCULATION_HOURS", "not a number"},
        BrokenLine{"temperature 500", 4, "C", "missing"},
        BrokenLine{"depth 500", 4, "STATEMENT", "unknown 'depth'"},
        BrokenLine{"unit B 8000 60 500 shale", 4, "AGE_FROM", "from 0 to 4600 Ma"},
        BrokenLine{"unit B 80 60 19500 shale", 4, "THICKNESS", "more than 20 km"},
        // The ranges of value_ranges.h.
        BrokenLine{"regime 40 -300 30", 4, "SURFACE_C", "absolute zero"},
        BrokenLine{"erosion 60 55 -5", 4, "THICKNESS", "an eroded thickness of 0 or more"},
        BrokenLine{"ro 500 7", 4, "PERCENT", "at most 6 %Ro"},
        BrokenLine{"temperature 500 1500", 4, "C", "to 1000 C"},
        BrokenLine{"bht 500 -300 5", 4, "C", "from -273.15 C (absolute zero)"},
        // Each measurement's SIGMA: finite, above 0, in its range.
        BrokenLine{"ro 500 0.6 0", 4, "SIGMA", "ln %Ro above 0 and at most 2"},
        BrokenLine{"ro 500 0.6 2.5", 4, "SIGMA", "at most 2 (a factor of 7.4), not 2.5"},
        BrokenLine{"ro 500 0.6 inf", 4, "SIGMA", "'inf' is not a number"},
        BrokenLine{"ro 500 0.6 0.2 9", 4, "STATEMENT", "unexpected '9'"},
        BrokenLine{"temperature 500 40 -1", 4, "SIGMA", "above 0 and at most 100 C, not -1"},
        BrokenLine{"temperature 500 40 150", 4, "SIGMA", "at most 100 C"},
        BrokenLine{"temperature 500 40 3 1", 4, "STATEMENT", "unexpected '1'"},
        BrokenLine{"bht 500 60 5 - 0", 4, "SIGMA", "above 0"},
        BrokenLine{"bht 500 60 5 4 nan", 4, "SIGMA", "'nan' is not a number"},
        BrokenLine{"bht 500 60 5 - 8 1", 4, "STATEMENT", "unexpected '1'"},
        BrokenLine{"bht 500 60 5 -4", 4, "CIRCULATION_HOURS", "above 0 hours, or - when not known"},
        // A prior's NAME and DISTRIBUTION must both be there.
        BrokenLine{"prior", 4, "NAME", "missing"},
        BrokenLine{"prior erosion:1", 4, "DISTRIBUTION", "missing after erosion:1"},
        BrokenLine{"prior erosion:1 ,\t", 4, "DISTRIBUTION", "missing"},
        BrokenLine{"prior normal(1, 0.2)", 4, "NAME", "'normal(1' is part of a distribution"},
        BrokenLine{"prior gradient # uniform(0.5, 2)", 4, "DISTRIBUTION", "missing"}));

// A measurement's SIGMA when given, else its kind's default; "-" for a
// circulation time not known; a prior's distribution as the line has it,
// its commas and inner blanks kept.
TEST(WellFile, SigmasAndPriorsAsTheLinesGiveThem) {
  const WellFile well = parsed(
      "regime 100 20 30\nunit A 100 0 3000 shale\n"
      "ro 1000 0.5\n"
      "ro 1200 0.6 0.25\n"
      "temperature 800 40\n"
      "temperature 900,42,1.5\n"
      "bht 1500 60 6\n"
      "bht 1500 62 9 -\n"
      "bht 1600 65 6 - 9\n"
      "bht 1700 70 6 4 7.5\n"
      "prior erosion:1 triangular(0, 800, 2000)   # from the seismic\n"
      "prior gradient, uniform( 0.5 ,1.5 ),\n"
      "prior\tsurface@2\tnormal(10,2)\r\n");
  ASSERT_EQ(well.ro.size(), 2U);
  EXPECT_EQ(well.ro[0].sigma, default_ro_sigma);
  // The flag tells a default from a given sigma, which the number alone could not do if a line
  // stated the default value.
  EXPECT_FALSE(well.ro[0].sigma_given);
  EXPECT_EQ(well.ro[1].sigma, 0.25);
  EXPECT_TRUE(well.ro[1].sigma_given);
  ASSERT_EQ(well.temperatures.size(), 2U);
  EXPECT_EQ(well.temperatures[0].sigma, default_temperature_sigma_c);
  EXPECT_FALSE(well.temperatures[0].sigma_given);
  EXPECT_EQ(well.temperatures[1].sigma, 1.5);
  EXPECT_TRUE(well.temperatures[1].sigma_given);
  struct Bht {
    std::optional<double> circulation_hours;
    double sigma;
    bool given;
  };
  // In the order of the bht lines. The first leaves the circulation time out and the second writes
  // "-", with the same outcome; the third shows that "-" keeps the place, so that 9 is read as the
  // sigma and not as hours.
  const Bht bhts[] = {{std::nullopt, default_bht_sigma_c, false},
                      {std::nullopt, default_bht_sigma_c, false},
                      {std::nullopt, 9, true},
                      {4.0, 7.5, true}};
  // The loop indexes both arrays by k, so the sizes have to agree before it starts.
  ASSERT_EQ(well.bhts.size(), std::size(bhts));
  for (std::size_t k = 0; k < well.bhts.size(); ++k) {
    EXPECT_EQ(well.bhts[k].circulation_hours, bhts[k].circulation_hours) << k;
    EXPECT_EQ(well.bhts[k].sigma, bhts[k].sigma) << k;
    EXPECT_EQ(well.bhts[k].sigma_given, bhts[k].given) << k;
  }
  ASSERT_EQ(well.priors.size(), 3U);
  // The distribution ends before the trailing comma, the comment and the carriage return, while
  // blanks and commas inside the brackets stay. The name may be parted from it by a blank, a comma
  // or a tab.
  const PriorStatement priors[] = {{"erosion:1", "triangular(0, 800, 2000)", 11},
                                   {"gradient", "uniform( 0.5 ,1.5 )", 12},
                                   {"surface@2", "normal(10,2)", 13}};
  for (std::size_t k = 0; k < std::size(priors); ++k) {
    EXPECT_EQ(well.priors[k].name, priors[k].name) << k;
    EXPECT_EQ(well.priors[k].distribution, priors[k].distribution) << k;
    EXPECT_EQ(well.priors[k].line, priors[k].line) << k;
  }
  // The example well states none.
  EXPECT_TRUE(example_well().priors.empty());
}

// The duplicate is reported on the later line and its message points back to the first. The prior
// of erosion:1 between the two has another name and does not count.
TEST(WellFile, APriorIsStatedOnceForEachName) {
  const auto result = parse_well_file(
      "regime 100 20 30\nprior gradient uniform(0.5, 2)\nunit A 100 0 3000 shale\n"
      "prior erosion:1 uniform(0, 100)\nprior gradient normal(1, 0.1)\n");
  ASSERT_TRUE(std::holds_alternative<WellFileError>(result));
  const WellFileError& error = std::get<WellFileError>(result);
  EXPECT_EQ(describe(error), "line 5, NAME: the prior of gradient is already on line 2");
}

// Every length is in km from the reading on, converted once from the
// file's units, which may be given after the lines that use them; the
// values as the file gives them stay beside, for the messages.
TEST(WellFile, EveryLengthIsInKmFromTheReadingOn) {
  // The depths have to fit today's column or the file is refused. The erosion takes all 200 of
  // unit B and 100.25 of unit A, leaving 1134.25; with the 0.1 of unit C the base is at 1134.35,
  // just enough for the bht at 1034.6.
  const std::string lengths =
      "regime 100 20 30\nunit A 100 50 1234.5 shale\nunit B 50 40 200 sandstone\n"
      "erosion 40 30 300.25\nunit C 30 0 0.1 chalk\n"
      "ro 1000.3 0.6\ntemperature 7.7 25\nbht 1034.6 60 5 4\n";
  struct Case {
    std::string text;
    double km_per_unit;
  };
  // Metres when no units are stated, then feet stated first and last. In the last case a
  // conversion made while reading each line would still take 1234.5 for metres and give 1.2345 km
  // instead of 0.3762756 km.
  const Case cases[] = {
      {lengths, 0.001}, {"units ft\n" + lengths, 0.0003048}, {lengths + "units ft\n", 0.0003048}};
  for (const Case& c : cases) {
    const WellFile well = parsed(c.text);
    ASSERT_EQ(well.units.size(), 3U) << c.text;
    ASSERT_EQ(km_per_file_unit(well), c.km_per_unit) << c.text;
    // The value as written has to be kept exactly; the one in km may differ by the few last-place
    // units that EXPECT_DOUBLE_EQ allows.
    const auto expect_km = [&](double written, double km, double as_written) {
      EXPECT_EQ(written, as_written) << c.text;
      EXPECT_DOUBLE_EQ(km, as_written * c.km_per_unit) << c.text;
    };
    expect_km(well.units[0].thickness, well.units[0].thickness_km, 1234.5);
    expect_km(well.units[2].thickness, well.units[2].thickness_km, 0.1);
    expect_km(well.erosions[0].thickness, well.erosions[0].thickness_km, 300.25);
    expect_km(well.ro[0].depth, well.ro[0].depth_km, 1000.3);
    expect_km(well.temperatures[0].depth, well.temperatures[0].depth_km, 7.7);
    expect_km(well.bhts[0].depth, well.bhts[0].depth_km, 1034.6);
  }
}

// A measured depth is checked against today's column in km, within a
// rounding of it, and refused with the column in the file's units as the
// file's numbers add up (350 ft, 107 m), which the column in km turned
// back would not give (349.99999999999994 ft, 107.00000000000001 m).
TEST(WellFile, AMeasuredDepthBelowTheColumnIsRefusedInTheFilesUnits) {
  struct Case {
    const char* units;
    const char* a;  // the two units' thicknesses, the oldest first
    const char* b;
    const char* base;   // the base of the column, accepted
    const char* below;  // a little below, refused
    const char* message;
  };
  // The bases are 100 + 250 = 350 ft and 100 + 7 = 107 m. The refused depths lie 0.001 ft (about
  // 3e-7 km) and 0.0001 m (1e-7 km) deeper, so the parser's allowance for rounding has to stay
  // below 1e-7 km.
  const Case cases[] = {
      {"ft", "100", "250", "350", "350.001", "below the base of the oldest unit (350 ft)"},
      {"m", "100", "7", "107", "107.0001", "below the base of the oldest unit (107 m)"},
  };
  for (const Case& c : cases) {
    const std::string column = std::string("units ") + c.units +
                               "\nregime 100 20 30\nunit A 100 50 " + c.a + " shale\nunit B 50 0 " +
                               c.b + " chalk\n";
    EXPECT_EQ(parsed(column + "bht " + c.base + " 60 5\n").bhts.size(), 1U) << c.units;
    // Every kind of measurement: a model has nothing to set beside it below
    // the column.
    for (const std::string measured : {"ro %s 0.6", "temperature %s 60 2", "bht %s 60 5 - 8"}) {
      // Puts the depth in place of the "%s", whose two characters the second substr skips. The
      // depth stays text, so the parser sees exactly the digits of the table.
      const std::string line = measured.substr(0, measured.find("%s")) + c.below +
                               measured.substr(measured.find("%s") + 2);
      const auto below = parse_well_file(column + line + "\n");
      ASSERT_TRUE(std::holds_alternative<WellFileError>(below)) << line;
      const WellFileError& error = std::get<WellFileError>(below);
      EXPECT_EQ(error.line, 5) << line;
      EXPECT_EQ(error.field, "DEPTH") << line;
      // The whole message is compared here, not a part of it, so that a base printed with rounding
      // noise would fail.
      EXPECT_EQ(error.message, c.message) << line;
    }
  }
}

// An erosion of nothing is what a fit starts from and a sweep may step
// through: the file takes it too.
TEST(WellFile, AnErosionOfNothingIsRead) {
  const WellFile well =
      parsed("regime 30 20 30\nunit A 30 20 1000 shale\nerosion 20 10 0\nunit B 10 0 500 shale\n");
  ASSERT_EQ(well.erosions.size(), 1U);
  EXPECT_EQ(well.erosions[0].thickness, 0);
  // The top of B, the top of A and the base of A: an erosion of zero thickness removes no unit and
  // adds no horizon.
  EXPECT_EQ(model_well(well, {}).horizons.size(), 3U);
}

// The three bytes are the UTF-8 byte order mark. Left in place they would become part of the first
// keyword. In the literal, the t of title ends the last hex escape; a letter from a to f or a
// digit there would be taken into it.
TEST(WellFile, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const WellFile well =
      parsed("\xEF\xBB\xBFtitle Marked\nregime 10 20 30\nunit A 10 0 100 shale\n");
  EXPECT_EQ(well.title, "Marked");
}

TEST(WellFile, WholeFileErrors) {
  struct Case {
    const char* text;
    int line;
    const char* field;
    const char* message;
  };
  // A missing kind of statement has no line to point at, so its line is 0. The other two name the
  // statement at fault: a first regime at 50 Ma starts after the unit of 60 Ma, and an erosion
  // comes before there is a unit to erode.
  const Case cases[] = {
      {"regime 10 20 30\n", 0, "UNIT", "no unit"},
      {"unit A 10 0 100 shale\n", 0, "REGIME", "no regime"},
      {"regime 50 20 30\nunit A 60 0 100 shale\n", 1, "AGE", "at or before the oldest unit (60"},
      {"regime 90 20 30\nerosion 90 80 10\nunit A 80 0 100 shale\n", 2, "AGE_FROM",
       "no unit is laid down before"},
  };
  for (const Case& c : cases) {
    const auto result = parse_well_file(c.text);
    ASSERT_TRUE(std::holds_alternative<WellFileError>(result)) << c.text;
    const auto& error = std::get<WellFileError>(result);
    EXPECT_EQ(error.line, c.line) << describe(error);
    EXPECT_EQ(error.field, c.field) << describe(error);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << describe(error);
  }
  // describe leaves the line out when it is 0.
  EXPECT_EQ(describe({12, "THICKNESS", "missing"}), "line 12, THICKNESS: missing");
  EXPECT_EQ(describe({0, "UNIT", "the well has no unit"}), "UNIT: the well has no unit");
}

// The example well with a few characters changed, many times over: each
// text is refused with a line and a field, or read and modelled to finite
// temperatures and depths.
TEST(WellFile, MangledExampleWellsAreRefusedOrModelled) {
  const std::string example = testing::read_text(WELL_EXAMPLE);
  // A fixed seed, and plain remainders of the draws instead of a standard distribution, whose
  // results differ between libraries: the same texts come up on every platform, and so do the
  // counts checked at the end.
  std::mt19937 random(7);
  // Separators, the comment sign, a newline and the characters of numbers, so that changes split
  // lines, shift values and alter figures as well as misspell words.
  const std::string alphabet = " ,#:.-+e0123456789\nabtx";
  int refused = 0, modelled = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = example;
    for (int change = 0; change < 3; ++change) {
      const std::size_t at = random() % text.size();
      // Takes a character out, overwrites one or puts one in. Later changes work on the text
      // already changed, so the position is drawn from its current size.
      switch (random() % 3) {
        case 0:
          text.erase(at, 1);
          break;
        case 1:
          text[at] = alphabet[random() % alphabet.size()];
          break;
        default:
          text.insert(at, 1, alphabet[random() % alphabet.size()]);
      }
    }
    const auto result = parse_well_file(text);
    if (const auto* error = std::get_if<WellFileError>(&result)) {
      ++refused;
      EXPECT_FALSE(error->field.empty());
      EXPECT_FALSE(error->message.empty());
      continue;
    }
    ++modelled;
    const WellResult model = model_well(std::get<WellFile>(result), {});
    for (const auto& h : model.horizons)
      for (std::size_t i = 0; i < h.path.size(); ++i) {
        // The depths run parallel to the path, so one index serves both. The whole text is printed
        // on failure, to be used as a case of its own.
        ASSERT_TRUE(std::isfinite(h.path[i].temperature_c)) << text;
        ASSERT_TRUE(std::isfinite(h.depth_km[i])) << text;
      }
  }
  // Without these the test could pass while trying only one outcome, for instance if nearly every
  // changed text were refused and hardly any reached the model.
  EXPECT_GT(refused, 50);
  EXPECT_GT(modelled, 50);
}

}  // namespace
}  // namespace well
