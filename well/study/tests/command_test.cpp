// burial-well WELL with the study's options, run as a process in a scratch
// directory: refusals with their status and message and nothing written;
// sweeps identical on one thread and many, shards that add up to the
// whole; a fit with its models and the fitted model's files, a plain run's
// with the best values; every horizon in horizons.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "text/number_text.h"
#include "well/cli/tests/well_run.h"
#include "well/study/tests/study_wells.h"

namespace {

using text::shortest_text;

const std::string well_text =
    std::string(well::study::testing::gradient_well) + "ro 2000 0.5\nro 3000 0.7\n";

struct Refusal {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string message;
};

TEST(WellCommand, BadStudyOptionsAreRefusedWithTheirStatusAndNothingIsWritten) {
  const std::vector<Refusal> cases = {
      {"sweep without a range",
       {"w.txt", "--sweep", "gradient"},
       2,
       "--sweep gradient: expected NAME=FROM:TO:STEP"},
      {"sweep of an unknown parameter",
       {"w.txt", "--sweep", "porosity=1:2:1"},
       2,
       "--sweep: unknown parameter 'porosity'"},
      {"sweep step zero",
       {"w.txt", "--sweep", "gradient=25:40:0"},
       2,
       "STEP must be greater than 0"},
      {"shard 0 of 3",
       {"w.txt", "--sweep", "gradient=25:40:1", "--shard", "0/3"},
       2,
       "--shard 0/3: K must be from 1 to N"},
      {"shard 4 of 3",
       {"w.txt", "--sweep", "gradient=25:40:1", "--shard", "4/3"},
       2,
       "--shard 4/3: K must be from 1 to N"},
      {"shard without a sweep",
       {"w.txt", "--shard", "1/3"},
       2,
       "--shard goes with --sweep or --sample only"},
      {"threads zero",
       {"w.txt", "--sweep", "gradient=25:40:1", "--threads", "0"},
       2,
       "--threads 0: expected a whole number from 1"},
      {"fit of nothing known",
       {"w.txt", "--fit", "porosity"},
       2,
       "--fit: unknown parameter 'porosity'"},
      {"fit of a second erosion",
       {"w.txt", "--fit", "erosion:9"},
       1,
       "--fit erosion:9: the well has 1 erosion event"},
      {"fit of a parameter twice",
       {"w.txt", "--fit", "gradient,erosion:1,gradient"},
       2,
       "--fit gradient: named twice"},
      {"fit of seven parameters",
       {"w.txt", "--fit", "gradient,surface,surface@1,surface@2,gradient@1,gradient@2,erosion:1"},
       2,
       "at most 6 parameters at once"},
      {"fit with an empty interval",
       {"w.txt", "--fit", "gradient=2:1"},
       2,
       "--fit gradient=2:1: LOW must be less than HIGH"},
      {"fit with a factor of 0",
       {"w.txt", "--fit", "gradient=0:2,erosion:1"},
       2,
       "--fit gradient=0:2: LOW 0 is not a factor above 0"},
      {"fit with an empty item", {"w.txt", "--fit", "gradient,"}, 2, "after each comma"},
      {"fit below what the file's erosion removes",
       {"x.txt", "--fit", "gradient,erosion:1=0:800"},
       1,
       "--fit erosion:1=0:800: EROSION: erosion 1 removes Scar-Silt (line 21, 200 m) entirely in "
       "the well file: it is 200 m or more"},
      {"fit beyond what can be eroded",
       {"g.txt", "--fit", "gradient,erosion:1=500:9000"},
       1,
       "--fit erosion:1=500:9000: line 4, THICKNESS: removes more than there is"},
      {"fit of an erosion that takes all there is",
       {"g.txt", "--fit", "erosion:1"},
       1,
       "--fit erosion:1: the well takes 500 m alone"},
      {"sweep of a second erosion",
       {"w.txt", "--sweep", "erosion:2=0:100:50"},
       1,
       "--sweep erosion:2: the well has 1 erosion event"},
      {"sweep below what the file's erosion removes",
       {"x.txt", "--sweep", "erosion:1=0:1150:50"},
       1,
       "--sweep erosion:1 0 m: EROSION: erosion 1 removes Scar-Silt (line 21, 200 m) entirely in "
       "the well file: it is 200 m or more"},
      {"sweep beyond what can be eroded",
       {"g.txt", "--sweep", "erosion:1=500:9500:1000"},
       1,
       "--sweep erosion:1 9500 m: line 4, THICKNESS: removes more than there is"},
      {"prior below what the file's erosion removes",
       {"x.txt", "--sample", "10", "--prior", "erosion:1=uniform(0,1100)"},
       2,
       "below the least value 200 of the parameter; erosion 1 removes Scar-Silt (line 21, 200 m) "
       "entirely in the well file: it is 200 m or more"},
      {"sweep of one parameter twice",
       {"w.txt", "--sweep", "erosion:1=0:100:50,erosion:1=0:200:50"},
       2,
       "--sweep erosion:1: named twice"},
      {"sweep of three parameters",
       {"w.txt", "--sweep", "gradient=1:2:1,surface=5:9:1,erosion:1=0:100:50"},
       2,
       "at most 2 parameters"},
      {"sweep whose second range is wrong",
       {"w.txt", "--sweep", "gradient=1:2:1,surface=9:5:1"},
       2,
       "--sweep surface=9:5:1: TO is less than FROM"},
      {"sweep of two with an erosion the well lacks",
       {"w.txt", "--sweep", "gradient=1:2:1,erosion:2=0:100:50"},
       1,
       "--sweep erosion:2: the well has 1 erosion event"},
      {"sweep of two below what the file's erosion removes",
       {"x.txt", "--sweep", "gradient=0.9:1.1:0.1,erosion:1=0:1150:50"},
       1,
       "--sweep gradient 0.9, erosion:1 0 m: EROSION: erosion 1 removes Scar-Silt"},
      {"sweep of two beyond what can be eroded",
       {"g.txt", "--sweep", "gradient=0.9:1.1:0.1,erosion:1=500:9500:1000"},
       1,
       "--sweep gradient 0.9, erosion:1 9500 m: line 4, THICKNESS: removes more"},
      {"sweep of two so hot that the TTI passes a 32-bit real",
       {"w.txt", "--sweep", "gradient=1:20:1,surface=0:100:50"},
       1,
       ": the TTI of horizon "},
      {"fit with a path",
       {"--path", "p.csv", "--fit", "gradient"},
       2,
       "--fit goes with a well file (burial-well WELL) only"},
      {"plot with a history",
       {"--history", "h.txt", "--regime", "20,30", "--plot"},
       2,
       "--plot goes with a well file (burial-well WELL) only"},
      {"shading without a plot", {"w.txt", "--ro", "tti"}, 2, "--ro goes with --plot only"},
      {"unknown shading",
       {"w.txt", "--plot", "--ro", "lopatin"},
       2,
       "--ro lopatin: expected easy or tti"},
      {"unknown compaction",
       {"w.txt", "--compaction", "some"},
       2,
       "--compaction some: expected porosity or none"},
      {"two wells", {"w.txt", "w.txt"}, 2, "unexpected word w.txt"},
      {"a well and a path", {"w.txt", "--path", "p.csv"}, 2, "give one input only"},
      {"a missing well", {"nowhere.txt", "--fit", "gradient"}, 1, "nowhere.txt"},
  };
  // x.txt: the example well, whose erosion removes Scar-Silt entirely;
  // g.txt: a well whose erosion removes all that was laid down before it.
  const Files files = {
      {"w.txt", well_text},
      {"x.txt", read_whole_file(WELL_STUDY_EXAMPLE_WELL).value_or("")},
      {"g.txt",
       "regime 100 20 30\nunit A 100 60 400 shale\nunit B 60 50 100 shale\nerosion 50 40 500\n"
       "unit C 40 0 200 shale\nro 100 0.3\n"},
      {"p.csv", "time_ma,temperature_c\n10,50\n0,20\n"},
      {"h.txt", "10 1.0\n"}};
  for (const Refusal& c : cases) {
    const WellRun run = run_well(c.args, files);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with("burial-well: ")) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.files.size(), files.size()) << c.name << ": a file was written";
  }
}

TEST(WellCommand, ASweepIsTheSameOnOneThreadAndOnMany) {
  const std::vector<std::string> sweep = {"w.txt", "--sweep",
                                          "gradient=0.8:1.2:0.01,erosion:1=0:500:100", "-o", "out"};
  auto with = [&](const char* threads) {
    std::vector<std::string> args = sweep;
    args.insert(args.end(), {"--threads", threads});
    return args;
  };
  const WellRun one = run_well(with("1"), {{"w.txt", well_text}});
  const WellRun many = run_well(with("9"), {{"w.txt", well_text}});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(many.status, 0) << many.err;
  ASSERT_TRUE(one.files.count("out/sweep.csv"));
  EXPECT_GT(one.files.at("out/sweep.csv").size(), 100000u);
  for (const char* file :
       {"out/sweep.csv", "out/misfit.csv", "out/horizons.csv", "out/windows.csv"})
    EXPECT_EQ(one.files.at(file), many.files.at(file)) << file;
  EXPECT_EQ(one.out, many.out);
}

TEST(WellCommand, ShardsConcatenatedWithoutTheirHeadersEqualTheWholeSweep) {
  struct Case {
    std::string spec;
    std::string header, misfit_header;
  };
  const std::vector<Case> cases = {
      {"erosion:1=0:600:10",  // 61 values
       "parameter,value,horizon,measure,threshold,time_ma,ro_easy_pct,temperature_c,misfit\r\n",
       "erosion:1,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n"},
      {"surface=5:15:2,erosion:1=0:600:100",  // 6 x 7 points
       "parameter,value,parameter_2,value_2,horizon,measure,threshold,time_ma,ro_easy_pct,"
       "temperature_c,misfit\r\n",
       "surface,erosion:1,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n"}};
  for (const Case& c : cases) {
    const WellRun whole = run_well({"w.txt", "--sweep", c.spec}, {{"w.txt", well_text}});
    ASSERT_EQ(whole.status, 0) << whole.err;
    ASSERT_TRUE(whole.files.at("sweep.csv").starts_with(c.header)) << c.spec;
    ASSERT_TRUE(whole.files.at("misfit.csv").starts_with(c.misfit_header)) << c.spec;
    for (int parts : {2, 4, 7}) {
      std::string joined = c.header, joined_misfit = c.misfit_header;
      for (int k = 1; k <= parts; ++k) {
        const std::string shard = std::to_string(k) + "/" + std::to_string(parts);
        const WellRun part =
            run_well({"w.txt", "--sweep", c.spec, "--shard", shard}, {{"w.txt", well_text}});
        ASSERT_EQ(part.status, 0) << part.err;
        const std::string& text = part.files.at("sweep.csv");
        const std::string& misfit = part.files.at("misfit.csv");
        ASSERT_TRUE(text.starts_with(c.header)) << shard;
        ASSERT_TRUE(misfit.starts_with(c.misfit_header)) << shard;
        joined += text.substr(c.header.size());
        joined_misfit += misfit.substr(c.misfit_header.size());
        EXPECT_NE(part.out.find("\nBest of shard " + shard + " of the sweep: "), std::string::npos)
            << part.out;
      }
      EXPECT_EQ(joined, whole.files.at("sweep.csv")) << c.spec << " in " << parts << " shards";
      EXPECT_EQ(joined_misfit, whole.files.at("misfit.csv"))
          << c.spec << " in " << parts << " shards";
    }
  }
}

// The sweep of the file's own values (a factor of 1) beside the run's own
// files: each row holds its horizon's today as horizons.csv does, its
// window as windows.csv does.
TEST(WellCommand, ASweepsRowsHoldTheHorizonsTodayAsHorizonsCsvDoes) {
  const WellRun plain = run_well({"w.txt", "--sweep", "gradient=1:1:1"}, {{"w.txt", well_text}});
  ASSERT_EQ(plain.status, 0) << plain.err;
  const auto split = [](std::string line) {
    if (line.ends_with('\r')) line.pop_back();
    std::vector<std::string> fields;
    std::istringstream in(line + ',');
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
  };
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    out.erase(out.begin());  // the header
    return out;
  };
  std::map<std::string, std::vector<std::string>> today;
  for (const std::string& line : lines(plain.files.at("horizons.csv"))) {
    const auto fields = split(line);
    today[fields[0]] = fields;
  }
  const auto windows = lines(plain.files.at("windows.csv"));
  const auto rows = lines(plain.files.at("sweep.csv"));
  ASSERT_EQ(rows.size(), windows.size());
  const std::string misfit = split(lines(plain.files.at("misfit.csv")).at(0)).at(1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto row = split(rows[i]);
    ASSERT_EQ(row.size(), 9u) << rows[i];
    EXPECT_EQ(row[0] + "," + row[1], "gradient,1");
    const auto window = split(windows[i]);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 2, row.begin() + 6), window) << rows[i];
    // Easy%Ro to its 6 decimals, the temperature to every digit, as the
    // plain run writes them.
    EXPECT_EQ(row[6], today.at(row[2])[5]) << rows[i];
    EXPECT_EQ(row[7], today.at(row[2])[3]) << rows[i];
    EXPECT_EQ(row[8], misfit);
  }
}

TEST(WellCommand, AFitWritesItsModelsAndTellsTheBestValuesAfterTheSummary) {
  const WellRun run = run_well({"w.txt", "--fit", "gradient"}, {{"w.txt", well_text}});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t best = run.out.find("\n\nBest fit (misfit ");
  ASSERT_NE(best, std::string::npos) << run.out;
  EXPECT_LT(run.out.find("\nbase Lower-Shale "), best);
  EXPECT_NE(run.out.find("models, each in fit.csv):\n  gradient factor  ", best), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n\nThe fitted model:\nHorizon today ", best), std::string::npos)
      << run.out;
  ASSERT_TRUE(run.files.count("fit.csv"));
  EXPECT_TRUE(run.files.at("fit.csv").starts_with(
      "gradient,misfit,misfit_ro,misfit_temperature,misfit_bht\r\n0.3,"));
  // Every horizon of the well: the five tops and the base, in the file's
  // model and in the fitted one.
  for (const char* file : {"horizons.csv", "fit-horizons.csv"}) {
    ASSERT_TRUE(run.files.count(file)) << file;
    for (const char* name : {"\r\nTop,", "\r\nMixed,", "\r\nChalk,", "\r\nSand,",
                             "\r\nLower-Shale,", "\r\nbase Lower-Shale,"})
      EXPECT_NE(run.files.at(file).find(name), std::string::npos) << file << name;
  }
}

// The lines of a CSV text but its header.
std::vector<std::string> rows_of(const std::string& csv) {
  std::vector<std::string> rows;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) rows.push_back(line);
  return rows;
}

TEST(WellCommand, TheFittedModelsFilesAreAPlainRunsWithTheBestValues) {
  // The best row of fit.csv (the least misfit) gives the values; the well
  // file rewritten with them (each regime's gradient times the factor, the
  // erosion's thickness, as the shortest text that reads back the same
  // number) is run plainly, under the same compaction. The erosion is
  // searched below Chalk's 600 m: written into the file, a thicker one
  // would remove Chalk entirely, a column other than the fitted model's
  // (which keeps the file's).
  const WellRun fit =
      run_well({"w.txt", "--fit", "gradient,erosion:1=0:550", "--compaction", "none"},
               {{"w.txt", well_text}});
  ASSERT_EQ(fit.status, 0) << fit.err;
  std::string best_row;
  double least = 1e300;
  for (const std::string& row : rows_of(fit.files.at("fit.csv"))) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    if (cells.size() > 2 && !cells[2].empty() && std::stod(cells[2]) < least) {
      least = std::stod(cells[2]);
      best_row = row;
    }
  }
  const double factor = std::stod(best_row.substr(0, best_row.find(',')));
  const std::string thickness = best_row.substr(
      best_row.find(',') + 1, best_row.find(',', best_row.find(',') + 1) - best_row.find(',') - 1);
  std::string plain = well_text;
  const auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = plain.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    plain.replace(at, from.size(), to);
  };
  replace("regime 200 20 30\n", "regime 200 20 " + shortest_text(30 * factor) + "\n");
  replace("regime 80 15 27\n", "regime 80 15 " + shortest_text(27 * factor) + "\n");
  replace("erosion 60 50 300\n", "erosion 60 50 " + thickness + "\n");
  const WellRun run = run_well({"w.txt", "--compaction", "none"}, {{"w.txt", plain}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(fit.files.at("fit-horizons.csv"), fit.files.at("horizons.csv"));  // a model of its own
  EXPECT_EQ(fit.files.at("fit-horizons.csv"), run.files.at("horizons.csv"));
  EXPECT_EQ(fit.files.at("fit-windows.csv"), run.files.at("windows.csv"));
  // calibration.csv of the plain run, its model named "file": the fitted
  // one's rows.
  std::vector<std::string> fitted = rows_of(fit.files.at("fit-calibration.csv"));
  std::vector<std::string> file = rows_of(run.files.at("calibration.csv"));
  ASSERT_EQ(fitted.size(), 2u);
  ASSERT_EQ(file.size(), fitted.size());
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    ASSERT_TRUE(fitted[i].starts_with("fitted,")) << fitted[i];
    EXPECT_EQ("file," + fitted[i].substr(7), file[i]);
  }
  // Its summary as the plain run's, under its heading.
  const std::size_t heading = fit.out.find("\nThe fitted model:\n");
  ASSERT_NE(heading, std::string::npos);
  const std::string summary = run.out.substr(0, run.out.find("\n\nCalibration:"));
  EXPECT_EQ(fit.out.substr(heading + 19, summary.size()), summary);
}

// The guide's section on the example well quotes these runs: each quoted
// line must be what burial-well writes today.
TEST(WellCommand, TheGuideQuotesTheExampleWellsRunsAsTheyAre) {
  const std::string guide = read_whole_file(WELL_STUDY_GUIDE).value_or("");
  ASSERT_FALSE(guide.empty());
  const Files files = {{"example-well.txt", read_whole_file(WELL_STUDY_EXAMPLE_WELL).value_or("")}};
  const auto last_line = [](const std::string& text) {
    std::string line = text.substr(0, text.find_last_not_of("\r\n") + 1);
    return line.substr(line.rfind('\n') + 1);
  };
  const WellRun summary = run_well({"example-well.txt"}, files);
  ASSERT_EQ(summary.status, 0) << summary.err;
  std::istringstream lines(summary.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) {
      EXPECT_NE(guide.find("    " + line + "\n"), std::string::npos) << line;
    }
  }
  // Its warning: the erosion takes all of Scar-Silt.
  EXPECT_NE(summary.err, "");
  std::istringstream warnings(summary.err);
  for (std::string line; std::getline(warnings, line);)
    EXPECT_NE(guide.find("    " + line + "\n"), std::string::npos) << line;

  // The fit's lines, from "Best fit" to the fitted model's summary, and its
  // warning. Two of their numbers hang on the path of the search, which
  // the rounding of another compiler's or optimiser's arithmetic may turn
  // in the flat valley of the erosion: the number of models, and where the
  // search stopped along a parameter the data do not fix. Those are left
  // out, in the guide and in the run alike.
  const auto path_free = [](const std::string& text) {
    static const std::regex models("of [0-9]+ models"), stopped("  [0-9.]+ m  \\(not fixed");
    return std::regex_replace(std::regex_replace(text, models, "of N models"), stopped,
                              "  X m  (not fixed");
  };
  const std::string guide_text = path_free(guide);
  const WellRun fit = run_well({"example-well.txt", "--fit", "gradient,erosion:1"}, files);
  ASSERT_EQ(fit.status, 0) << fit.err;
  const std::size_t best = fit.out.find("\nBest fit (");
  ASSERT_NE(best, std::string::npos) << fit.out;
  std::istringstream report(fit.out.substr(best + 1, fit.out.find("\n\n", best + 1) - best));
  int reported = 0;
  for (std::string line; std::getline(report, line); ++reported)
    EXPECT_NE(guide_text.find("    " + path_free(line) + "\n"), std::string::npos) << line;
  EXPECT_EQ(reported, 4);  // the models on a line of their own
  EXPECT_NE(guide.find("    " + last_line(fit.err) + "\n"), std::string::npos) << fit.err;

  const WellRun sweep = run_well({"example-well.txt", "--sweep", "gradient=0.8:1.2:0.05"}, files);
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  // The table of the onset of early oil in the Brae Shale, to 0.1 Ma.
  const std::string& csv = sweep.files.at("sweep.csv");
  std::string row = "| onset of early oil (Ma) |";
  for (const char* value : {"0.95", "1", "1.05", "1.1", "1.15", "1.2"}) {
    const std::string start = std::string("gradient,") + value + ",Brae-Shale,ro_easy_pct,0.55,";
    const std::size_t at = csv.find(start);
    ASSERT_NE(at, std::string::npos) << start;
    char cell[32];
    std::snprintf(cell, sizeof cell, " %.1f |", std::stod(csv.substr(at + start.size())));
    row += cell;
  }
  EXPECT_NE(guide.find(row + "\n"), std::string::npos) << row;
  for (const char* never : {"0.8", "0.85", "0.9"})
    EXPECT_NE(csv.find(std::string("gradient,") + never + ",Brae-Shale,ro_easy_pct,0.55,,"),
              std::string::npos)
        << never;
  // The headers and the best values it quotes.
  EXPECT_NE(guide.find("    " + csv.substr(0, csv.find("\r\n")) + "\n"), std::string::npos);
  const std::string& misfits = sweep.files.at("misfit.csv");
  EXPECT_NE(guide.find("`" + misfits.substr(0, misfits.find("\r\n")) + "`"), std::string::npos);
  EXPECT_NE(guide.find("    " + last_line(sweep.out) + "\n"), std::string::npos)
      << last_line(sweep.out);
  // The map's sweep, drawn or not: the same summary.
  const WellRun map = run_well(
      {"example-well.txt", "--sweep", "gradient=0.8:1.3:0.025,erosion:1=200:1750:50"}, files);
  ASSERT_EQ(map.status, 0) << map.err;
  EXPECT_NE(guide.find("--sweep gradient=0.8:1.3:0.025,erosion:1=200:1750:50 --plot -o map\n"),
            std::string::npos);
  EXPECT_NE(guide.find("    " + last_line(map.out) + "\n"), std::string::npos)
      << last_line(map.out);
  const std::string& grid = map.files.at("misfit.csv");
  EXPECT_NE(guide.find("`" + grid.substr(0, grid.find(",misfit,") + 8) + "...`"),
            std::string::npos);
}

TEST(WellCommand, TheSummaryIsATableOfEveryHorizonTodayAndOfItsWindowTimes) {
  const WellRun run = run_well({"w.txt"}, {{"w.txt", well_text}});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream out(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    lines.push_back(line);
  }
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Horizon today        depth km   temp C        TTI  Easy%Ro  %Ro TTI");
  // Each horizon's line holds the last record of horizons.csv, rounded.
  std::istringstream csv(run.files.at("horizons.csv"));
  std::map<std::string, std::vector<std::string>> last;
  for (std::string record; std::getline(csv, record);) {
    if (record.ends_with('\r')) record.pop_back();
    std::vector<std::string> fields;
    std::istringstream in(record + ',');
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    last[fields[0]] = fields;
  }
  last.erase("horizon");
  ASSERT_EQ(last.size(), 6u);
  for (const auto& [horizon, fields] : last) {
    const std::string name = horizon;  // a binding a lambda can capture
    char expected[128];
    std::snprintf(expected, sizeof expected, "%-19s %9.4f %8.2f", name.c_str(),
                  std::stod(fields[2]), std::stod(fields[3]));
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(expected);
    });
    EXPECT_NE(found, lines.end()) << expected;
    // ... and a line of window times.
    const std::size_t rows = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return line.starts_with(name + " "); }));
    EXPECT_EQ(rows, 2u) << name;
  }
}

}  // namespace
