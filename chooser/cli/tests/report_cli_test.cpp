// The built chooser with a file of points, as scripts run it: the command
// line's usage errors and statuses, the report in text and JSON on the
// synthetic sets, the grid files (read back by GDAL when it is installed)
// and the plot.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chooser/cli/tests/run_cli.h"

namespace chooser::cli {

namespace {

using testing::CliRun;
using testing::run_chooser_in;
using testing::run_in;

struct UsageCase {
  std::string name;
  std::vector<std::string> args;
  int status;
  std::string said;  // a part of the message on standard error
};

std::ostream& operator<<(std::ostream& os, const UsageCase& c) {
  return os << c.name;
}

class CommandLine : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLine, RefusesWithTheStatusAndSaysWhy) {
  const UsageCase& c = GetParam();
  const ScratchDir dir("chooser-cli");
  testing::write_file(dir.path() / "pts.xyz", "0 0 1\n10 0 2\n0 10 3\n10 10 4\n");
  testing::write_file(dir.path() / "words.xyz", "x y z\n1 2\n# a comment\nabc 1 2\n");
  testing::write_file(dir.path() / "empty.xyz", "");
  std::filesystem::create_directory(dir.path() / "folder");
  // Points saved as UTF-16, with and without a byte-order mark, in both
  // byte orders.
  const std::string utf8 = "x y z\n0 0 1\n10 0 2\n0 10 3\n";
  std::string little, big;
  for (const char ch : utf8) {
    little += {ch, '\0'};
    big += {'\0', ch};
  }
  testing::write_file(dir.path() / "utf16le-bom.xyz", "\xff\xfe" + little);
  testing::write_file(dir.path() / "utf16be-bom.xyz", "\xfe\xff" + big);
  testing::write_file(dir.path() / "utf16le.xyz", little);
  testing::write_file(dir.path() / "utf16be.xyz", big);
  const CliRun run = run_chooser_in(dir.path(), c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  if (c.status == 2) {
    EXPECT_NE(run.err.find("Try 'chooser --help'"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CommandLine,
    ::testing::Values(
        UsageCase{"UnknownOption", {"--verbose"}, 2, "unknown option --verbose"},
        UsageCase{"ReportWithoutFile", {"--report"}, 2, "need a file of points"},
        UsageCase{"TwoFiles", {"pts.xyz", "more.xyz"}, 2, "one file at a time"},
        UsageCase{"JsonWithoutReport", {"pts.xyz", "--json"}, 2, "--json needs --report"},
        UsageCase{"CvWithoutReport", {"pts.xyz", "--cv", "loo"}, 2, "--cv needs --report"},
        UsageCase{"ReserveOnTheScreen", {"pts.xyz", "--reserve", "yes"}, 2, "--reserve needs"},
        UsageCase{"BadFolds", {"--report", "pts.xyz", "--cv=random"}, 2, "blocks or loo"},
        UsageCase{"BadReserve", {"--report", "pts.xyz", "--reserve", "maybe"}, 2, "yes or no"},
        UsageCase{"ValueMissing", {"--report", "pts.xyz", "--reserve"}, 2, "needs a value"},
        UsageCase{"UnknownMethod",
                  {"pts.xyz", "--grid", "spline", "-o", "m.asc"},
                  2,
                  "--grid takes nearest, idw, triangulation, trend, fourier or kriging"},
        UsageCase{"GridWithoutOutput", {"pts.xyz", "--grid", "idw"}, 2, "-o FILE.asc"},
        UsageCase{"OutputOfNoKnownKind",
                  {"pts.xyz", "--grid", "idw", "-o", "m.txt"},
                  2,
                  "must end in .asc or .grd"},
        UsageCase{"GridFileWithoutMethod", {"pts.xyz", "-o", "m.asc"}, 2, "needs --grid"},
        UsageCase{"PlotFileWithoutPlot",
                  {"pts.xyz", "--grid", "idw", "-o", "m.asc", "-o", "m.svg"},
                  2,
                  "needs --plot"},
        UsageCase{"TwoGridFiles",
                  {"pts.xyz", "--grid", "idw", "-o", "a.asc", "-o", "b.grd"},
                  2,
                  "one output of each kind"},
        UsageCase{"CellNotPositive",
                  {"pts.xyz", "--grid", "idw", "--cell", "0", "-o", "m.asc"},
                  2,
                  "a size above 0"},
        UsageCase{"CellNotANumber",
                  {"pts.xyz", "--grid", "idw", "--cell", "5m", "-o", "m.asc"},
                  2,
                  "a size above 0"},
        UsageCase{"HelpAmongOthers", {"--help", "pts.xyz"}, 2, "--help stands alone"},
        UsageCase{"KeysFromStandardInput", {"-"}, 2, "give the points as a file"},
        UsageCase{"MissingFile",
                  {"--report", "none.xyz"},
                  1,
                  "chooser: none.xyz: cannot open: No such file or directory"},
        UsageCase{"MissingFileBeforeTheScreen", {"none.xyz"}, 1, "none.xyz: cannot open"},
        UsageCase{"Folder", {"--report", "folder"}, 1, "folder: cannot read"},
        // Neither a regular file nor a FIFO: refused before a byte is read
        // (an endless device would be read until memory runs out).
        UsageCase{"FolderSaysWhatItIs",
                  {"folder", "--grid", "idw", "-o", "m.asc"},
                  1,
                  "chooser: folder: cannot read: a directory, not a file of points"},
        UsageCase{"Device",
                  {"--report", "/dev/zero"},
                  1,
                  "chooser: /dev/zero: cannot read: a character device, not a file of points"},
        UsageCase{"DeviceBeforeTheScreen", {"/dev/null"}, 1, "/dev/null: cannot read: a character"},
        UsageCase{"Utf16LittleEndianWithMark",
                  {"--report", "utf16le-bom.xyz"},
                  1,
                  "chooser: utf16le-bom.xyz: not UTF-8 text (it looks like UTF-16); save it as "
                  "UTF-8\n"},
        UsageCase{"Utf16BigEndianWithMark",
                  {"--report", "utf16be-bom.xyz"},
                  1,
                  "utf16be-bom.xyz: not UTF-8 text (it looks like UTF-16)"},
        UsageCase{"Utf16LittleEndian",
                  {"--report", "utf16le.xyz", "--json"},
                  1,
                  "utf16le.xyz: not UTF-8 text (it looks like UTF-16)"},
        UsageCase{"Utf16BigEndian", {"utf16be.xyz"}, 1, "utf16be.xyz: not UTF-8 text"},
        // What the messages quote of a file name or a word is escaped: an
        // escape sequence or a byte that is no UTF-8 reaches no terminal.
        UsageCase{"FileNameEscaped",
                  {"--report", "no\x1b[2Jsuch\xff\n.xyz"},
                  1,
                  "chooser: no\\x1b[2Jsuch\\xff\\x0a.xyz: cannot open"},
        UsageCase{"WordEscaped", {"--x\x9b\x07"}, 2, "unknown option --x\\x9b\\x07\n"},
        UsageCase{"ValueEscaped",
                  {"--report", "pts.xyz", "--reserve", "\x1b]0;title\x07"},
                  2,
                  "not '\\x1b]0;title\\x07'"},
        UsageCase{"NoPoints",
                  {"--report", "words.xyz"},
                  1,
                  "words.xyz: no points: line 2: 2 values; line 4: not a number: 'abc'"},
        UsageCase{
            "EmptyFile", {"empty.xyz", "--grid", "idw", "-o", "m.asc"}, 1, "empty.xyz: no points"}),
    [](const auto& info) { return info.param.name; });

// Endless inputs, with the limit users have: each is read to 256 MiB and
// refused there, with the file named, status 1 and no report.
TEST(EndlessInput, ReadToTheLimitAndRefused) {
  const ScratchDir dir("chooser-endless");
  struct Endless {
    const char* name;
    std::string script;  // $1 is the chooser
    std::string said;
  };
  const Endless cases[] = {
      {"zeros_on_standard_input", "exec \"$1\" --report - </dev/zero",
       "chooser: standard input: too large: chooser reads at most 256 MiB of points\n"},
      {"points_through_a_pipe", "yes '1 2 3' | \"$1\" --report -",
       "chooser: standard input: too large: chooser reads at most 256 MiB of points\n"},
      {"points_through_a_fifo",
       "mkfifo survey.fifo && { yes '1 2 3' >survey.fifo & } && exec \"$1\" --report survey.fifo",
       "chooser: survey.fifo: too large: chooser reads at most 256 MiB of points\n"},
  };
  for (const Endless& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = run_in(dir.path(), "/bin/sh", {"-c", c.script, "sh", CHOOSER_EXE});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.err, c.said);
    EXPECT_TRUE(run.out.empty());
  }
}

// Whether this build runs under AddressSanitizer, which reserves terabytes
// of address space and so cannot start under a limit of virtual memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

// Memory that runs out is said, with status 1, not an abort on an uncaught
// exception: here under a limit of 200 MB, below the 256 MiB that the
// reading may hold.
TEST(OutOfMemory, SaidWithStatusOne) {
  if (address_sanitizer) GTEST_SKIP() << "AddressSanitizer cannot start under ulimit -v";
  const ScratchDir dir("chooser-memory");
  const CliRun run =
      run_in(dir.path(), "/bin/sh",
             {"-c", "ulimit -v 200000 && exec \"$1\" --report - </dev/zero", "sh", CHOOSER_EXE});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, "chooser: out of memory: the data need more memory than this system gives\n");
  EXPECT_TRUE(run.out.empty());
}

// A file name that holds a control character is shown escaped in the report
// too; the JSON report keeps it as JSON writes it.
TEST(ReportCensus, FileNameEscapedOnTheTerminal) {
  const ScratchDir dir("chooser-cli");
  const std::string name = "survey\x1b[1m.xyz";
  testing::write_file(dir.path() / name, "0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2\n");
  const CliRun text = run_chooser_in(dir.path(), {"--report", name});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("Census of survey\\x1b[1m.xyz\n")) << text.out;
  EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
  const CliRun json = run_chooser_in(dir.path(), {"--report", name, "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(json.out)["census"]["file"], name);
}

// A variogram of zero sill leaves the nugget-to-sill ratio at 0 / 0: the
// report says it is undefined and why, in text and in JSON (null and the
// reason), and answers no.
TEST(ReportErrors, NuggetToSillUndefinedWithItsReason) {
  struct Case {
    const char* name;
    std::string points;
    std::string reason;
  };
  const Case cases[] = {
      {"values_all_equal", "0 0 5\n10 0 5\n0 10 5\n10 10 5\n5 5 5\n3 7 5\n",
       "the values do not vary"},
      // Two places far apart, each of one value: every pair within the
      // variogram's cutoff has equal values, so its every bin is 0.
      {"equal_within_reach", "0 0 1\n1 0 1\n0 1 1\n100 100 9\n101 100 9\n100 101 9\n",
       "no two points within the variogram's cutoff differ in value"},
      {"all_at_one_place", "5 5 1\n5 5 2\n5 5 4\n", "the points all lie at one place"},
      // The cutoff, a third of the box's diagonal, reaches no neighbour.
      {"none_within_the_cutoff", "0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2\n",
       "no two points lie within the variogram's cutoff"},
  };
  const ScratchDir dir("chooser-cli");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::write_file(dir.path() / "flat.xyz", c.points);
    const CliRun text = run_chooser_in(dir.path(), {"--report", "flat.xyz"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  Is the data subject to large errors ? no\n"
                            "    nugget-to-sill ratio undefined, threshold 0.25\n"),
              std::string::npos)
        << text.out;
    std::string detail = text.out.substr(text.out.find("    Variogram, "));
    detail = detail.substr(0, detail.find(" From 0.25"));
    std::replace(detail.begin(), detail.end(), '\n', ' ');
    std::string words;  // the filled lines joined again
    std::istringstream in(detail);
    for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
    EXPECT_TRUE(words.ends_with("nugget-to-sill ratio undefined: " + c.reason + ".")) << words;
    EXPECT_EQ(text.out.find("ratio 1.00"), std::string::npos) << text.out;

    const CliRun json = run_chooser_in(dir.path(), {"--report", "flat.xyz", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json errors = nlohmann::json::parse(json.out)["answers"]["errors"];
    EXPECT_TRUE(errors["nugget_to_sill"].is_null());
    EXPECT_TRUE(errors["value"].is_null());
    EXPECT_EQ(errors["nugget_to_sill_undefined"], c.reason);
    EXPECT_EQ(errors["answer"], "no");
    EXPECT_EQ(errors["summary"], "The variogram's nugget-to-sill ratio is undefined: " + c.reason +
                                     ". Suggested answer: no.");
  }
  // A ratio that has a value has no reason beside it.
  std::string grid;
  for (int i = 0; i < 25; ++i)
    grid += std::to_string(i % 5) + " " + std::to_string(i / 5) + " " + std::to_string(i * i % 7) +
            "\n";
  testing::write_file(dir.path() / "varied.xyz", grid);
  const CliRun json = run_chooser_in(dir.path(), {"--report", "varied.xyz", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json errors = nlohmann::json::parse(json.out)["answers"]["errors"];
  EXPECT_TRUE(errors["nugget_to_sill"].is_number());
  EXPECT_TRUE(errors.contains("nugget_to_sill_undefined"));
  EXPECT_TRUE(errors["nugget_to_sill_undefined"].is_null());
}

// A few points, one line that is not a point, a coincident pair and a wild
// value: the census names each by its line, and the report goes on to the
// end on so few points.
TEST(ReportCensus, NamesTheLinesToLookAt) {
  const ScratchDir dir("chooser-cli");
  testing::write_file(dir.path() / "few.xyz",
                      "x,y,z\n0,0,1\n1,2\n10,0,2\n0,10,3\n10,10,4\n5,5,2.5 # centre\n5,5,9\n");
  const CliRun text = run_chooser_in(dir.path(), {"--report", "few.xyz"});
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* line :
       {"  Points            6 (line 1 is a header)",
        "  Coincident        2 points share their place with a point of another value",
        "                    line 8 z 9", "  Lines not points  1: line 3 2 values",
        "Cross-validation"}) {
    EXPECT_NE(text.out.find(std::string(line) + "\n"), std::string::npos) << line << "\n"
                                                                          << text.out;
  }
  const CliRun json = run_chooser_in(dir.path(), {"--report", "few.xyz", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["census"]["skipped"],
            nlohmann::json::parse(R"([{"line": 3, "reason": "2 values"}])"));
  EXPECT_EQ(j["census"]["outliers"][0]["line"], 8);
  EXPECT_EQ(j["census"]["conflicting"], 2);
}

// The user's guide quotes the report on the shipped line survey and the
// screen at its lines question: every quoted line is what the program
// writes today.
TEST(GuideQuotes, TheReportAndTheEvidenceOnTheShippedSurvey) {
  const std::string guide = read_whole_file(GUIDE_MD).value_or("");
  ASSERT_FALSE(guide.empty());
  const ScratchDir dir("chooser-guide");
  std::filesystem::copy_file(EXAMPLES_DIR "/line-survey.xyz", dir.path() / "line-survey.xyz");
  const CliRun run =
      run_chooser_in(dir.path(), {"--report", "line-survey.xyz", "--reserve", "yes"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The code blocks that start with these lines.
  for (const std::string first : {"Census of line-survey.xyz", "Recommendation"}) {
    const auto at = guide.find("```\n" + first + "\n");
    ASSERT_NE(at, std::string::npos) << first;
    const auto body = at + 4;
    std::istringstream block(guide.substr(body, guide.find("```", body) - body));
    for (std::string line; std::getline(block, line);)
      EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << "the guide quotes: " << line;
  }
  const CliRun json = run_chooser_in(dir.path(), {"--report", "line-survey.xyz", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json j = nlohmann::json::parse(json.out);
  std::istringstream summary(j["answers"]["lines"]["summary"].get<std::string>());
  for (std::string line; std::getline(summary, line);) {
    EXPECT_NE(guide.find("│ │" + line), std::string::npos) << "the screen shows: " << line;
  }
  EXPECT_EQ(j["answers"]["lines"]["answer"], "yes");
  EXPECT_NE(guide.find("│ │Your data suggest: yes."), std::string::npos);
}

// The report of a point set does not depend on the unit of its
// coordinates or on their origin: the shipped survey with x and y scaled by
// powers of ten from 1e-160 to 1e100, and shifted, gives the same answers,
// statistics, ranking of the methods, errors of z and recommendations; the
// quantities in units of length (the extent, the variogram's range, the
// wavelength) are those of the survey, scaled. Within 1e-6 (relative; about
// 3e-11 is seen): the scaled coordinates are the survey's rounded once to
// 17 digits, and the variogram's optimum, at a flat minimum, moves within
// the tolerance of its search.
struct Placement {
  const char* name;
  double scale;
  double shift;
};

void PrintTo(const Placement& p, std::ostream* os) {
  *os << p.name;
}

class ReportScaleFree : public ::testing::TestWithParam<Placement> {};

// The members of an answer that are lengths.
bool is_length(const std::string& name) {
  return name == "wavelength" || name == "range";
}

void expect_near(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-6 * std::fabs(want) + 1e-12) << what;
}

TEST_P(ReportScaleFree, TheSameReportInAnyUnitOfLength) {
  const Placement& placement = GetParam();
  const ScratchDir dir("chooser-scale");
  const std::string survey = read_whole_file(EXAMPLES_DIR "/line-survey.xyz").value_or("");
  ASSERT_FALSE(survey.empty());
  std::istringstream in(survey);
  std::string moved, header;
  std::getline(in, header);
  moved = header + "\n";
  for (double x, y, z; in >> x >> y >> z;) {
    char line[128];
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", x * placement.scale + placement.shift,
                  y * placement.scale - placement.shift, z);
    moved += line;
  }
  testing::write_file(dir.path() / "survey.xyz", survey);
  testing::write_file(dir.path() / "moved.xyz", moved);
  const CliRun base_run = run_chooser_in(dir.path(), {"--report", "survey.xyz", "--json"});
  const CliRun moved_run = run_chooser_in(dir.path(), {"--report", "moved.xyz", "--json"});
  ASSERT_EQ(base_run.status, 0) << base_run.err;
  ASSERT_EQ(moved_run.status, 0) << moved_run.err;
  const nlohmann::json base = nlohmann::json::parse(base_run.out);
  const nlohmann::json got = nlohmann::json::parse(moved_run.out);

  for (const char* same : {"recommendation", "recommendation_if_reserve", "reserve", "reasoning"})
    EXPECT_EQ(got[same], base[same]) << same;
  for (const char* same : {"points", "header", "duplicates", "conflicting", "skipped"})
    EXPECT_EQ(got["census"][same], base["census"][same]) << same;
  const nlohmann::json& extent = base["census"]["extent"];
  const double size = std::max(extent["xmax"].get<double>() - extent["xmin"].get<double>(),
                               extent["ymax"].get<double>() - extent["ymin"].get<double>());
  for (const auto& [name, value] : extent.items()) {
    const double shift = name[0] == 'x' ? placement.shift : name[0] == 'y' ? -placement.shift : 0;
    const double scale = name[0] == 'z' ? 1.0 : placement.scale;
    EXPECT_NEAR((got["census"]["extent"][name].get<double>() - shift) / scale, value.get<double>(),
                1e-9 * size)
        << name;
  }

  for (const auto& [question, answer] : base["answers"].items()) {
    for (const auto& [name, value] : answer.items()) {
      std::string what = question;
      what += "." + name;
      const nlohmann::json& other = got["answers"][question][name];
      if (name == "summary" || name == "detail") continue;  // their words name lengths
      if (value.is_number_float()) {
        ASSERT_TRUE(other.is_number()) << what;
        expect_near(other.get<double>() / (is_length(name) ? placement.scale : 1.0),
                    value.get<double>(), what);
      } else {
        EXPECT_EQ(other, value) << what;
      }
    }
  }

  // The methods in the same order, each with the same errors of z.
  ASSERT_EQ(got["cross_validation"].size(), base["cross_validation"].size());
  for (std::size_t i = 0; i < base["cross_validation"].size(); ++i) {
    const nlohmann::json& want = base["cross_validation"][i];
    const nlohmann::json& row = got["cross_validation"][i];
    EXPECT_EQ(row["method"], want["method"]) << i;
    EXPECT_EQ(row["predicted"], want["predicted"]) << want["method"];
    EXPECT_EQ(row["failed"], want["failed"]) << want["method"];
    for (const char* figure : {"rmse", "mean_error", "msse"}) {
      if (want[figure].is_null()) {
        EXPECT_TRUE(row[figure].is_null()) << want["method"] << " " << figure;
      } else {
        expect_near(row[figure].get<double>(), want[figure].get<double>(),
                    want["method"].get<std::string>() + " " + figure);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Units, ReportScaleFree,
    ::testing::Values(Placement{"scaled_1e_minus_160", 1e-160, 0},
                      Placement{"scaled_1e_minus_100", 1e-100, 0}, Placement{"as_given", 1, 0},
                      Placement{"scaled_1e100", 1e100, 0}, Placement{"shifted_by_5e6", 1, 5e6},
                      Placement{"scaled_1e_minus_160_and_shifted", 1e-160, 3e-154}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped survey without --reserve: its lines are not read as a cycle,
// so the rules recommend (rule 3, a trend surface for its dome), and
// kriging with its fitted Gaussian model, of no nugget, predicts the left
// out blocks as well as inverse distance, with variances of the size of
// its errors.
TEST(ShippedSurvey, RecommendedWithoutReserveAndKrigedSoundly) {
  const ScratchDir dir("chooser-survey");
  std::filesystem::copy_file(EXAMPLES_DIR "/line-survey.xyz", dir.path() / "line-survey.xyz");
  const CliRun run = run_chooser_in(dir.path(), {"--report", "line-survey.xyz", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["answers"]["cyclic"]["answer"], "no");
  EXPECT_EQ(j["answers"]["errors"]["variogram_model"], "gaussian");
  EXPECT_EQ(j["recommendation"], "polynomial trend surface");
  std::map<std::string, nlohmann::json> cv;
  for (const nlohmann::json& row : j["cross_validation"]) cv[row["method"]] = row;
  ASSERT_TRUE(cv.contains("kriging") && cv.contains("idw"));
  EXPECT_LT(cv["kriging"]["rmse"].get<double>(), cv["idw"]["rmse"].get<double>());
  EXPECT_GT(cv["kriging"]["msse"].get<double>(), 0.2);
  EXPECT_LT(cv["kriging"]["msse"].get<double>(), 5.0);
}

// The synthetic sets, made once for all the tests below.
class SyntheticSets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sets_ = new ScratchDir("chooser-sets");
    if (!testing::make_synthetic_sets(sets_->path(), why_not_)) return;
  }
  static void TearDownTestSuite() {
    delete sets_;
    sets_ = nullptr;
  }
  void SetUp() override {
    if (!why_not_.empty()) GTEST_SKIP() << why_not_;
  }
  static CliRun chooser(const std::vector<std::string>& args) {
    return run_chooser_in(sets_->path(), args);
  }
  static std::filesystem::path path(const std::string& name) { return sets_->path() / name; }

  static ScratchDir* sets_;
  static std::string why_not_;
};
ScratchDir* SyntheticSets::sets_ = nullptr;
std::string SyntheticSets::why_not_;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(SyntheticSets, TextReportOnLineData) {
  const CliRun run = chooser({"--report", "lines_parallel.xyz", "--reserve", "yes"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = lines_of(run.out);
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_EQ(lines.front(), "Census of lines_parallel.xyz");
  EXPECT_TRUE(has("  Points            1,010 (line 1 is a header)"));
  EXPECT_TRUE(has("  Is the data arranged in lines such as seismic lines ? yes"));
  EXPECT_TRUE(has("  Will the grid be used for reserve calculations ? yes (--reserve)"));
  EXPECT_TRUE(has("Cross-validation"));
  // Reserves and line data: no large errors leads to polygonal, large
  // errors to kriging (rules 1 and 2).
  EXPECT_TRUE(has("  We suggest you use the polygonal gridding algorithm") ||
              has("  We suggest you use the kriging gridding algorithm"))
      << run.out;
  // The six methods, each once.
  for (const char* title : {"nearest neighbour (polygonal)", "inverse distance (power 2)",
                            "linear on a Delaunay triangulation", "polynomial trend surface",
                            "double Fourier series", "ordinary kriging"}) {
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                              return l.starts_with("  " + std::string(title) + " ");
                            }),
              1)
        << title;
  }
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

// What the data say on sets made to answer one way; the reserve answer no.
struct SetCase {
  std::string set;
  std::string question;
  std::string answer;
};

TEST_F(SyntheticSets, JsonReportMembersAndAnswers) {
  const SetCase cases[] = {
      {"lines_parallel", "lines", "yes"},
      {"lines_crossing", "lines", "yes"},
      {"grid", "lines", "no"},
      {"random", "lines", "no"},
      {"clusters", "lines", "no"},
      {"plane", "trend", "yes"},
      {"random", "trend", "no"},
      {"sine", "cyclic", "yes"},
      {"random", "cyclic", "no"},
      // The mis-ties of survey lines and the long waves of a smooth field
      // are no cycle; a cycle seen along the lines is one.
      {"lines_parallel", "cyclic", "no"},
      {"lines_crossing", "cyclic", "no"},
      {"sine_lines", "cyclic", "yes"},
      {"smooth", "cyclic", "no"},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.set + " " + c.question);
    const CliRun run = chooser({"--report", c.set + ".xyz", "--json", "--reserve", "no"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["census"]["points"].is_number_unsigned());
    for (const char* q : {"errors", "cyclic", "trend", "lines"}) {
      const nlohmann::json& a = j["answers"][q];
      EXPECT_TRUE(a["answer"] == "yes" || a["answer"] == "no") << q;
      EXPECT_TRUE(a["statistic"].is_string()) << q;
      EXPECT_TRUE(a["value"].is_number()) << q;
    }
    EXPECT_EQ(j["answers"][c.question]["answer"], c.answer);
    EXPECT_TRUE(j["recommendation"].is_string() || j["recommendation"].is_null());
    EXPECT_EQ(j["reserve"]["answer"], "no");
    ASSERT_EQ(j["cross_validation"].size(), 6u);
    // By RMSE, the methods that predicted every point before those that
    // failed on some.
    double last = 0;
    bool failures_seen = false;
    for (const nlohmann::json& row : j["cross_validation"]) {
      EXPECT_TRUE(row["method"].is_string());
      EXPECT_TRUE(row["mean_error"].is_number() || row["mean_error"].is_null());
      if (row["rmse"].is_number()) {
        const bool failed = row["failed"].get<double>() > 0;
        if (failed && !failures_seen) last = 0;
        EXPECT_TRUE(failed || !failures_seen) << "whole methods first";
        failures_seen = failures_seen || failed;
        EXPECT_GE(row["rmse"].get<double>(), last) << "sorted by RMSE";
        last = row["rmse"].get<double>();
      }
      EXPECT_EQ(row["msse"].is_number(), row["method"] == "kriging");
    }
  }
}

TEST_F(SyntheticSets, TheRulesTakeTheDataAnswers) {
  // A plane with noise: no reserves, not cyclic, a trend: polynomial trend
  // surface (rule 3), with the questions in the rules' order.
  const CliRun run = chooser({"--report", "plane.xyz", "--json", "--reserve", "no"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  ASSERT_EQ(j["answers"]["cyclic"]["answer"], "no");
  EXPECT_EQ(j["recommendation"], "polynomial trend surface");
  EXPECT_EQ(j["reasoning"]["asked"], nlohmann::json::array({"reserve", "cyclic", "trend"}));
  EXPECT_EQ(j["folds"], "blocks");

  // Leave-one-out on request; without --reserve the other answer is named.
  const CliRun loo = chooser({"--report", "plane.xyz", "--json", "--cv", "loo"});
  ASSERT_EQ(loo.status, 0) << loo.err;
  const nlohmann::json l = nlohmann::json::parse(loo.out);
  EXPECT_EQ(l["folds"], "loo");
  EXPECT_TRUE(l["reserve"]["answer"].is_null());
  EXPECT_EQ(l["reserve"]["assumed"], "no");
  EXPECT_TRUE(l.contains("recommendation_if_reserve"));
  for (const nlohmann::json& row : l["cross_validation"]) {
    if (row["method"] != "triangulation") {
      EXPECT_EQ(row["predicted"], 600) << row["method"];
    }
  }
}

TEST_F(SyntheticSets, ReadsStandardInput) {
  testing::write_file(path("small.xyz"), "0 0 1\n100 0 2\n0 100 3\n100 100 4\n50 50 2.5\n");
  const CliRun run = run_chooser_in(path(""), {"--report", "-", "--json"}, "small.xyz");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["census"]["file"], "standard input");
}

// The header values of an ESRI ASCII grid.
std::map<std::string, double> esri_header(const std::string& text) {
  std::map<std::string, double> header;
  std::istringstream in(text);
  for (int i = 0; i < 6; ++i) {
    std::string key;
    double value = 0;
    in >> key >> value;
    header[key] = value;
  }
  return header;
}

TEST_F(SyntheticSets, GridFilesInBothFormats) {
  const CliRun asc = chooser({"plane.xyz", "--grid", "idw", "--cell", "25", "-o", "plane.asc"});
  ASSERT_EQ(asc.status, 0) << asc.err;
  EXPECT_TRUE(asc.out.empty());
  const auto header = esri_header(read_whole_file(path("plane.asc")).value_or(""));
  ASSERT_EQ(header.count("ncols"), 1u);
  EXPECT_EQ(header.at("cellsize"), 25);
  // The points span about 1000 by 1000: 40 or 41 cells each way.
  EXPECT_NEAR(header.at("ncols"), 40.5, 1);
  EXPECT_NEAR(header.at("nrows"), 40.5, 1);

  // With the report, and a cell of a hundredth of the extent by default.
  const CliRun grd = chooser({"--report", "plane.xyz", "--grid", "kriging", "-o", "plane.grd"});
  ASSERT_EQ(grd.status, 0) << grd.err;
  EXPECT_TRUE(grd.out.starts_with("Census of plane.xyz"));
  const std::string surfer = read_whole_file(path("plane.grd")).value_or("");
  ASSERT_TRUE(surfer.starts_with("DSAA")) << surfer.substr(0, 40);
  std::istringstream in(surfer.substr(4));
  int nx = 0, ny = 0;
  in >> nx >> ny;
  EXPECT_EQ(nx, 101);
  EXPECT_GE(ny, 90);
  EXPECT_NE(grd.err.find("wrote plane.grd: ordinary kriging"), std::string::npos) << grd.err;
}

TEST_F(SyntheticSets, GdalReadsTheGrids) {
  if (std::system("command -v gdalinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gdalinfo is not installed (Debian: gdal-bin)";
  for (const char* name : {"sine.asc", "sine.grd"}) {
    SCOPED_TRACE(name);
    const CliRun grid = chooser({"sine.xyz", "--grid", "nearest", "--cell", "20", "-o", name});
    ASSERT_EQ(grid.status, 0) << grid.err;
    const CliRun info = run_in(path(""), "/bin/sh", {"-c", std::string("gdalinfo ") + name});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find(std::string(name).ends_with(".asc") ? "AAIGrid" : "GSAG"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("Size is 51, 51"), std::string::npos) << info.out;  // 0 to 1000 by 20
    EXPECT_NE(info.out.find("Pixel Size = (20.000000000000000,"), std::string::npos) << info.out;
  }
}

TEST_F(SyntheticSets, PlotIntoAFileOrRefusedWithoutADisplay) {
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox)";
  const CliRun svg = chooser({"noisy.xyz", "--plot", "--grid", "idw", "-o", "noisy.svg"});
  ASSERT_EQ(svg.status, 0) << svg.err;
  const std::string drawn = read_whole_file(path("noisy.svg")).value_or("");
  EXPECT_NE(drawn.find("<svg"), std::string::npos);
  EXPECT_NE(drawn.find("inverse distance (power 2)"), std::string::npos);

  // Without --grid: the method the rules recommend.
  const CliRun png = chooser({"plane.xyz", "--plot", "--reserve", "no", "-o", "plane.png"});
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_TRUE(read_whole_file(path("plane.png")).value_or("").starts_with("\x89PNG"));

  const CliRun window =
      run_in(path(""), "/usr/bin/env",
             {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", CHOOSER_EXE, "noisy.xyz", "--plot"});
  EXPECT_EQ(window.status, 1);
  EXPECT_NE(window.err.find("no display for the plot window"), std::string::npos) << window.err;
}

}  // namespace
}  // namespace chooser::cli
