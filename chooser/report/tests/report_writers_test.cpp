// The report's text and JSON, written from a report filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chooser/report/json_report.h"
#include "chooser/report/tests/sample_report.h"
#include "chooser/report/text_report.h"

namespace chooser::report {

using knowledge::Answers;
using knowledge::index_of;
using knowledge::QuestionId;

namespace {

std::vector<std::string> text_lines(const Report& report) {
  std::ostringstream out;
  write_text_report(out, report);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::size_t index_of_line(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(prefix)) return i;
  return lines.size();
}

TEST(TextReport, ReadsOnAnEightyColumnTerminal) {
  for (const auto reserve : {std::optional<bool>{}, std::optional<bool>{true}}) {
    for (const std::string& line : text_lines(testing::line_survey_report(reserve))) {
      EXPECT_LE(line.size(), 80u) << line;
      EXPECT_EQ(line.find_last_not_of(' ') + 1, line.size()) << "trailing blank: " << line;
    }
  }
}

TEST(TextReport, GivesTheCensusTheAnswersTheRulesAndTheTable) {
  const auto lines = text_lines(testing::line_survey_report(std::nullopt));
  for (const char* expected : {
           "Census of survey.xyz",
           "  Points            1,010 (line 1 is a header)",
           "  Extent            x 0.5 to 999.25, y 48 to 952",
           "  Size              998.75 by 904",
           "  Duplicates        2 points repeat an earlier point exactly",
           "  Lines not points  2: line 5 2 values; line 9 not a number: 'abc'",
           "  Is the data arranged in lines such as seismic lines ? yes",
           "    share of points on lines 0.97, threshold 0.6",
           "  Will the grid be used for reserve calculations ? not answered",
           "  We suggest you use the polygonal gridding algorithm",
           "  Rule 1 (kriging) fails: for reserve calculations - fails.",
           "  Rule 6 (polygonal) holds: neither for reserve calculations nor",
           "    cyclic - holds; in lines - holds.",
           "  Reasoning :",
           "   4). The data is in linear lines.",
       }) {
    EXPECT_TRUE(has_line(lines, std::string(expected))) << "missing: " << expected;
  }
  // The outlier is named by its line; without --reserve the other answer's
  // recommendation is said.
  EXPECT_LT(
      index_of_line(lines, "  Robust outliers   1 (|z - median| > 3.5 x 1.4826 MAD): line 17"),
      lines.size());
  const std::size_t reserve = index_of_line(lines, "  Will the grid be used");
  std::string paragraph;
  for (std::size_t i = reserve + 1; i < lines.size() && lines[i].starts_with("    "); ++i)
    paragraph += lines[i].substr(3);
  EXPECT_NE(paragraph.find("take no"), std::string::npos) << paragraph;
  EXPECT_NE(paragraph.find("With yes they would recommend polygonal."), std::string::npos)
      << paragraph;

  // The table in the order given (by RMSE), the method without one last.
  const std::size_t kriging = index_of_line(lines, "  ordinary kriging ");
  const std::size_t idw = index_of_line(lines, "  inverse distance ");
  const std::size_t tri = index_of_line(lines, "  triangulation ");
  ASSERT_LT(tri, lines.size());
  EXPECT_LT(kriging, idw);
  EXPECT_LT(idw, tri);
  EXPECT_EQ(lines[kriging], "  ordinary kriging      1.25      -0.02   1.04   1010      0");
  EXPECT_EQ(lines[tri], "  triangulation            -          0             0   1010");
}

TEST(TextReport, SaysTheReserveAnswerGiven) {
  const auto lines = text_lines(testing::line_survey_report(true));
  EXPECT_TRUE(
      has_line(lines, "  Will the grid be used for reserve calculations ? yes (--reserve)"));
  EXPECT_TRUE(has_line(
      lines, "  Rule 2 (polygonal) holds: for reserve calculations - holds; not subject to"));
  EXPECT_EQ(index_of_line(lines, "  Rule 3"), lines.size());
}

TEST(JsonReport, HoldsTheMembersScriptsRead) {
  std::ostringstream out;
  write_json_report(out, testing::line_survey_report(std::nullopt));
  const nlohmann::json j = nlohmann::json::parse(out.str());

  EXPECT_EQ(j["census"]["points"], 1010);
  EXPECT_EQ(j["census"]["duplicates"], 2);
  EXPECT_EQ(j["census"]["conflicting"], 1);
  EXPECT_EQ(j["census"]["extent"]["xmax"], 999.25);
  EXPECT_EQ(j["census"]["outliers"][0]["line"], 17);
  EXPECT_EQ(j["census"]["skipped"][1]["line"], 9);
  EXPECT_EQ(j["census"]["skipped"][1]["reason"], "not a number: 'abc'");

  for (const char* name : {"errors", "cyclic", "trend", "lines"}) {
    const nlohmann::json& a = j["answers"][name];
    ASSERT_TRUE(a.is_object()) << name;
    EXPECT_TRUE(a["answer"] == "yes" || a["answer"] == "no") << name;
    EXPECT_TRUE(a["statistic"].is_string()) << name;
    EXPECT_TRUE(a["value"].is_number()) << name;
    EXPECT_TRUE(a["threshold"].is_number()) << name;
    EXPECT_TRUE(a["summary"].is_string()) << name;
  }
  EXPECT_EQ(j["answers"]["lines"]["answer"], "yes");
  EXPECT_EQ(j["answers"]["errors"]["answer"], "no");
  EXPECT_EQ(j["answers"]["lines"]["clark_evans_r"], 0.21);
  EXPECT_TRUE(j["answers"]["errors"]["crossing_rms"].is_null());
  EXPECT_FALSE(j["answers"].contains("reserve"));

  EXPECT_TRUE(j["reserve"]["answer"].is_null());
  EXPECT_EQ(j["reserve"]["assumed"], "no");
  EXPECT_EQ(j["recommendation"], "polygonal");
  EXPECT_EQ(j["recommendation_if_reserve"], "polygonal");
  EXPECT_EQ(j["reasoning"]["asked"],
            nlohmann::json::array({"reserve", "cyclic", "trend", "errors", "lines"}));
  EXPECT_EQ(j["reasoning"]["rules"].size(), 6u);
  EXPECT_EQ(j["reasoning"]["rules"][5]["holds"], true);
  EXPECT_EQ(j["reasoning"]["lines"].back(), " 4). The data is in linear lines.");

  const nlohmann::json& cv = j["cross_validation"];
  ASSERT_EQ(cv.size(), 3u);
  EXPECT_EQ(cv[0]["method"], "kriging");
  EXPECT_EQ(cv[0]["rmse"], 1.25);
  EXPECT_EQ(cv[0]["mean_error"], -0.02);
  EXPECT_EQ(cv[0]["msse"], 1.04);
  EXPECT_TRUE(cv[1]["msse"].is_null());
  EXPECT_TRUE(cv[2]["rmse"].is_null());
  EXPECT_EQ(cv[2]["failed"], 1010);
  EXPECT_EQ(j["folds"], "blocks");
}

TEST(JsonReport, NoRecommendationIsNull) {
  Report r = testing::line_survey_report(false);
  Answers none{};
  none[index_of(QuestionId::cyclic)] = true;
  none[index_of(QuestionId::trend)] = true;
  none[index_of(QuestionId::errors)] = true;
  none[index_of(QuestionId::lines)] = false;
  r.reasoning = reason(none, false);
  r.cross_validation.reset();
  const nlohmann::json j = report_json(r);
  EXPECT_TRUE(j["recommendation"].is_null());
  EXPECT_FALSE(j.contains("recommendation_if_reserve"));
  EXPECT_EQ(j["reserve"]["answer"], "no");
  EXPECT_TRUE(j["cross_validation"].is_array());
  EXPECT_TRUE(j["cross_validation"].empty());
  EXPECT_TRUE(j["reasoning"]["lines"].empty());
}

}  // namespace
}  // namespace chooser::report
