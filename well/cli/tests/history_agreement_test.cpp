// burial-well --history against burial itself, both run as real processes
// on the same history and answers: the time and depth columns of
// horizons.csv, put through burial's own record editing, must give
// BURIAL.DAT byte for byte, and the TTI column MATURE.DAT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "burial/formats.h"
#include "burial/files/run_files.h"
#include "burial/tests/run_burial.h"
#include "fmtio/fmtio.h"
#include "testing/scratch_dir.h"
#include "tti/maturation_constants.h"
#include "well/cli/tests/well_run.h"

namespace {

struct HistoryCase {
  const char* name;
  std::string history;               // the file HIST.TXT
  std::vector<std::string> regimes;  // "S,G", in order
  bool feet = false;
  bool shale = false;
  bool exposed = false;
  // Rows of horizons.csv that must be there as they stand, worked out by
  // hand (horizon,time_ma,depth_km,temperature_c,).
  std::vector<std::string> rows = {};
};

// burial's answers for the case: no help, a title, file entry, the metric
// and shale answers, the file name, each regime's two values in turn, the
// exposure answer.
std::string burial_answers(const HistoryCase& c) {
  std::string answers = std::string("n\nAgreement\n2\n") + (c.feet ? "n" : "y") + "\n" +
                        (c.shale ? "y" : "n") + "\nHIST.TXT\n";
  for (const std::string& regime : c.regimes) {
    const std::size_t comma = regime.find(',');
    answers += regime.substr(0, comma) + "\n" + regime.substr(comma + 1) + "\n";
  }
  return answers + (c.exposed ? "y" : "n") + "\n";
}

std::vector<std::string> well_args(const HistoryCase& c) {
  std::vector<std::string> args = {"--history", "HIST.TXT"};
  for (const std::string& regime : c.regimes) {
    args.push_back("--regime");
    args.push_back(regime);
  }
  if (c.feet) args.emplace_back("--feet");
  if (c.shale) args.emplace_back("--shale");
  if (c.exposed) args.emplace_back("--exposed");
  return args;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

float as_float(const std::string& text) {
  return std::stof(text);  // the shortest form reads back to the same float
}

// The records burial would write for these pairs of values, through its own
// I/O layer and record format.
std::string burial_records(const fmtio::Format& format,
                           const std::vector<std::pair<float, float>>& values) {
  const ScratchDir dir("well-records");
  std::istringstream keyboard;
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, dir.path());
  fmtio::open_unit(io, 10, "CHECK.DAT", fmtio::OpenMode::new_file);
  for (const auto& [first, second] : values)
    fmtio::write_formatted(io, 10, format, {first, second});
  fmtio::close_unit(io, 10);
  return dir.read("CHECK.DAT");
}

void PrintTo(const HistoryCase& c, std::ostream* os) {
  *os << c.name;
}

class HistoryAgreementTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryAgreementTest, ColumnsGiveBurialsOwnRecords) {
  const HistoryCase& c = GetParam();
  const RunResult burial = run_burial(burial_answers(c), {{"HIST.TXT", c.history}});
  ASSERT_EQ(burial.status, 0) << burial.out;
  const WellRun well = run_well(well_args(c), {{"HIST.TXT", c.history}});
  ASSERT_EQ(well.status, 0) << well.err;

  const std::vector<std::string> lines = split(well.files.at("horizons.csv"), "\r\n");
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines.front(), "horizon,time_ma,depth_km,temperature_c,tti,ro_easy_pct,ro_tti_pct");
  EXPECT_EQ(lines.back(), "");  // the last record ends with its line end too
  std::vector<std::pair<float, float>> time_depth;
  std::vector<std::pair<float, float>> time_tti;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string> fields = split(lines[i], ",");
    ASSERT_EQ(fields.size(), 7U) << lines[i];
    EXPECT_EQ(fields[0], "history");
    const float time = as_float(fields[1]);
    time_depth.emplace_back(time, as_float(fields[2]));
    if (i == 1) {
      // MATURE.DAT opens with the start of the path and a fixed index.
      time_tti.emplace_back(time, tti::maturation_constants.first_record_tti);
    } else if (time < time_depth[time_depth.size() - 2].first) {
      time_tti.emplace_back(time, as_float(fields[4]));  // a step that takes time
    }
  }
  const burial::Formats formats;
  EXPECT_EQ(burial_records(formats.burial_record, time_depth), burial.burial_dat);
  EXPECT_EQ(burial_records(fmtio::Format(burial::mature_record_format), time_tti),
            burial.mature_dat);
  for (const std::string& row : c.rows) {
    EXPECT_NE(well.files.at("horizons.csv").find("\r\n" + row), std::string::npos) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Histories, HistoryAgreementTest,
    ::testing::Values(
        HistoryCase{.name = "the sample: rift, erosion, a regime change, exposed",
                    .history = "150.0  0.30\n140.0  0.45\n130.0  0.50\n120.0  0.40\n"
                               "110.0  0.55\n100.0  0.45\n 90.0  0.45\n 80.0  0.40\n"
                               " 70.0 -0.25\n 65.0 -0.20\n 60.0 ***\n 50.0  0.30\n"
                               " 40.0  0.35\n 30.0  0.25\n 20.0 -0.90\n 10.0 -1.30\n"
                               "  5.0 -0.90\n  2.0 -0.60\n",
                    .regimes = {"20,40", "14,28"},
                    .exposed = true,
                    .rows = {"history,150,0.3,32,", "history,0,0,14,"}},
        HistoryCase{.name = "shale values, a blank line, a regime change",
                    .history = "120.0   1.2   0.0\n 95.0   0.8   0.3\n\n 80.0   ***\n"
                               " 60.0   1.5   0.1\n 30.0  -0.4   0.0\n 10.0   0.3   0.2\n",
                    .regimes = {"12,32", "10,30"},
                    .shale = true,
                    .exposed = true,
                    .rows = {"history,120,1.2,50.4,", "history,0,0,10,"}},
        HistoryCase{.name = "feet, not exposed",
                    .history = "100 3000\n80 2500\n60 -1000\n40 4000\n",
                    .regimes = {"15,25"},
                    .feet = true,
                    .rows = {"history,100,0.9144,"}},
        HistoryCase{.name = "feet and shale, CR LF, values over lines, empty values",
                    .history = "100,5000,0.2\r\n90,,0.4\r\n80\r\n 1500 0.1\r\n*** \r\n"
                               "70 1000 0\r\n",
                    .regimes = {"18,30", "22,35"},
                    .feet = true,
                    .shale = true,
                    .exposed = true},
        HistoryCase{.name = "a heading line, a time out of order, two at the same time",
                    .history = "time thickness\n100 1.0\n110 0.5\n90 0.5\n90 -0.2\n50 1.0\n",
                    .regimes = {"20,30", "20,35"}},
        HistoryCase{.name = "regimes written in other forms",
                    .history = "100 1.2\n80 ***\n60 0.8\n",
                    .regimes = {"+19.5,3.25e1", "2.0E1,30."}},
        HistoryCase{.name = "hot and deep: every window crossed",
                    .history = "200 2\n150 2\n100 2\n50 1\n0 0\n",
                    .regimes = {"20,50"}},
        HistoryCase{.name = "the worked example of the manual",
                    .history = "100 1.5\n",
                    .regimes = {"20,30"},
                    .rows = {"history,100,1.5,65,0,"}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) {
      std::string name;
      for (const char ch : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
        if (name.size() == 30) break;
      }
      return name + "_" + std::to_string(info.index);
    });

// The lines burial reports and does not store are reported the same way,
// with the file and the line; the run still succeeds, as burial's does.
TEST(HistoryWarnings, DroppedLinesAreNamed) {
  const WellRun well = run_well({"--history", "HIST.TXT", "--regime", "20,30"},
                                {{"HIST.TXT", "100 1.0\n110 0.5\n90 0.5\n"}});
  EXPECT_EQ(well.status, 0) << well.err;
  EXPECT_NE(well.err.find("HIST.TXT:2: field 1 (time): 110 M.A. is older than the previous 100"),
            std::string::npos)
      << well.err;
}

TEST(HistoryWarnings, AFullTableStopsTheReadingAsInBurial) {
  std::string history;
  for (int i = 0; i < 120; ++i) history += std::to_string(200 - i) + " 0.01\n";
  const RunResult burial =
      run_burial("n\nFull\n2\ny\nn\nHIST.TXT\n20\n30\ny\n", {{"HIST.TXT", history}});
  const WellRun well = run_well({"--history", "HIST.TXT", "--regime", "20,30", "--exposed"},
                                {{"HIST.TXT", history}});
  ASSERT_EQ(well.status, 0) << well.err;
  EXPECT_NE(well.err.find("HIST.TXT:100: the history table is full (99 intervals)"),
            std::string::npos)
      << well.err;
  // 99 intervals and the present-day point, as BURIAL.DAT has them.
  const std::string& csv = well.files.at("horizons.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 100);
  EXPECT_EQ(std::count(burial.burial_dat.begin(), burial.burial_dat.end(), '\n'), 100);
}

}  // namespace
