// calibration.csv: its layout from rows made by hand, and through the
// program on the example well, every row's residual and misfit as its
// other columns give them, and the rows the guide quotes.
#include "well/study/calibration_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/cli/tests/well_run.h"

namespace {

using well::CalibrationRow;
using well::MeasurementKind;

// Builds rows by hand so that the text can be checked byte for byte: a number that isn't finite
// leaves its field empty, as does the %Ro row's missing corrected value, and a model name holding
// a comma is quoted. The figures agree with each other, 100 - 101.25 = -1.25 and 0.5 * (1.25 /
// 8)^2 = 0.0122 rounded, but the misfit is expected just as it was given.
TEST(CalibrationCsv, RowsAsTheColumnsSay) {
  CalibrationRow ro;
  ro.kind = MeasurementKind::ro;
  ro.line = 7;
  ro.depth = 1234.5;
  ro.measured = 0.6;
  ro.modelled = 0;  // a model %Ro of 0: its logarithm, and so the residual, is no number
  ro.residual = -std::numeric_limits<double>::infinity();
  ro.sigma = 0.1;
  ro.misfit = std::numeric_limits<double>::infinity();
  CalibrationRow bht;
  bht.kind = MeasurementKind::bht;
  bht.line = 12;
  bht.depth = 3000;
  bht.measured = 90;
  bht.corrected = 101.25;
  bht.horner = true;
  bht.modelled = 100;
  bht.residual = -1.25;
  bht.sigma = 8;
  bht.misfit = 0.0122;
  EXPECT_EQ(well::study::calibration_csv({}, {ro, bht}, "fitted, once"),
            "model,kind,line,depth,measured,corrected,modelled,residual,sigma,misfit\r\n"
            "\"fitted, once\",ro,7,1234.5,0.6,,0,,0.1,\r\n"
            "\"fitted, once\",bht,12,3000,90,101.25,100,-1.25,8,0.0122\r\n");
  // Without rows the text is the header alone.
  EXPECT_EQ(well::study::calibration_csv({}, {}, "file"),
            "model,kind,line,depth,measured,corrected,modelled,residual,sigma,misfit\r\n");
}

// What the checks need of one line of the file, read back from its text; corrected stays unset
// where the field is empty, which is different from a value of 0.
struct Row {
  std::string kind;
  int line = 0;
  double measured = 0;
  std::optional<double> corrected;
  double modelled = 0, residual = 0, sigma = 0, misfit = 0;
};

// A field that is no number fails the test but doesn't stop it: the NaN returned then fails the
// comparisons made with it too.
double number(const std::string& field) {
  const std::optional<double> value = text::parse_number(field);
  EXPECT_TRUE(value.has_value()) << field;
  return value.value_or(std::nan(""));
}

TEST(CalibrationCsv, TheExampleWellThroughTheProgram) {
  const Files files = {{"example-well.txt", read_whole_file(WELL_STUDY_EXAMPLE_WELL).value_or("")}};
  const WellRun run = run_well({"example-well.txt"}, files);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(run.files.contains("calibration.csv"));
  const std::string& csv = run.files.at("calibration.csv");
  const std::vector<std::string> lines = lines_of(csv);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], well::study::calibration_csv_header);

  std::vector<Row> rows;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const auto fields = text::split_csv_record(lines[k]);
    // Stops here on a short line, since the fields are read by index up to f[9].
    ASSERT_TRUE(fields && fields->size() == 10) << lines[k];
    const std::vector<std::string>& f = *fields;
    EXPECT_EQ(f[0], "file");
    Row row;
    row.kind = f[1];
    row.line = std::stoi(f[2]);
    row.measured = number(f[4]);
    if (!f[5].empty()) row.corrected = number(f[5]);
    row.modelled = number(f[6]);
    row.residual = number(f[7]);
    row.sigma = number(f[8]);
    row.misfit = number(f[9]);
    rows.push_back(row);
  }
  // Six %Ro, a temperature, a Horner set of three BHTs and a BHT alone.
  ASSERT_EQ(rows.size(), 9U);
  // The rows come grouped by kind, %Ro first, and the indices 7 and 8 used below rest on this
  // order.
  for (std::size_t k = 0; k < rows.size(); ++k)
    EXPECT_EQ(rows[k].kind, k < 6 ? "ro" : k == 6 ? "temperature" : "bht") << k;
  const Row& horner = rows[7];
  EXPECT_EQ(horner.line, 50);  // the set's last reading
  EXPECT_EQ(horner.measured, 118.5);
  ASSERT_TRUE(horner.corrected.has_value());
  EXPECT_GT(*horner.corrected, 118.5);  // a formation warmer than the hottest reading
  EXPECT_TRUE(rows[8].corrected.has_value());

  // The tolerance is relative above 1 and absolute below it: 1.185e-10 for a wanted 118.5, 1e-12
  // for 0.05. A NaN on either side is never near.
  const auto near = [](double value, double wanted) {
    return std::abs(value - wanted) <= 1e-12 * std::max(1.0, std::abs(wanted));
  };
  double sum = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(row.corrected.has_value(), row.kind == "bht");
    // %Ro is compared by logarithm, so a model 10% too high gives about 0.095 at any level;
    // temperatures are compared by difference, against the corrected value where there is one.
    const double residual = row.kind == "ro" ? std::log(row.modelled) - std::log(row.measured)
                                             : row.modelled - row.corrected.value_or(row.measured);
    EXPECT_TRUE(near(row.residual, residual)) << row.residual << " against " << residual;
    EXPECT_EQ(row.sigma, row.kind == "ro" ? 0.1 : row.kind == "temperature" ? 5 : 8);
    // Half the square of the residual in sigmas: a BHT 8 degrees off at sigma 8 adds 0.5.
    EXPECT_TRUE(near(row.misfit, 0.5 * std::pow(row.residual / row.sigma, 2))) << row.misfit;
    sum += row.misfit;
  }
  // The summary's misfit is the sum of the rows', to its 4 digits.
  const std::string start = "\nCalibration: misfit ";
  const std::size_t at = run.out.find(start);
  ASSERT_NE(at, std::string::npos) << run.out;
  // The space after the number is compared as well, so a summary that printed further digits would
  // not pass.
  EXPECT_EQ(run.out.substr(at + start.size(), text::rounded_text(sum, 4).size() + 1),
            text::rounded_text(sum, 4) + " ");
  EXPECT_NE(run.out.find("\nover 9 measurements, each in calibration.csv\n"), std::string::npos);

  // The rows the guide quotes are the file's.
  const std::vector<std::string> guide = lines_of(read_whole_file(WELL_STUDY_GUIDE).value_or(""));
  std::size_t quoted = 0;
  for (const std::string& line : guide) {
    // Only lines indented by four spaces count as quotes; the indent is dropped before the search,
    // and the line ending added to it makes a quote cut short fail.
    if (!line.starts_with("    file,") && !line.starts_with("    model,kind,")) continue;
    ++quoted;
    EXPECT_NE(csv.find(line.substr(4) + "\r\n"), std::string::npos) << line;
  }
  // Without this, a guide that could not be read or that quotes no rows would pass with nothing
  // compared.
  EXPECT_GE(quoted, 2U);
}

// Without measurements there is neither the file nor a word of calibration in the summary.
TEST(CalibrationCsv, AWellWithoutMeasurementsHasNone) {
  const WellRun run = run_well({"w.txt"}, {{"w.txt", "regime 10 20 30\nunit A 10 0 1000 shale\n"}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(run.files.contains("calibration.csv"));
  EXPECT_EQ(run.out.find("Calibration"), std::string::npos);
  // One measurement, told as one.
  const WellRun one = run_well(
      {"w.txt"}, {{"w.txt", "regime 10 20 30\nunit A 10 0 1000 shale\ntemperature 500 40\n"}});
  ASSERT_EQ(one.status, 0) << one.err;
  // By hand: 20 degrees at the surface and 30 per km give 35 at 500 m, 5 below the measured 40;
  // with sigma 5 the misfit is 0.5 * (5 / 5)^2 = 0.5.
  EXPECT_NE(one.out.find("\n\nCalibration: misfit 0.5 (temperature 0.5)\nover 1 measurement, in "
                         "calibration.csv\n"),
            std::string::npos)
      << one.out;
}

}  // namespace
