#include "chooser/report/json_report.h"

#include <array>
#include <cmath>
#include <string>

#include "chooser/report/reasoning.h"

namespace chooser::report {

using knowledge::index_of;
using knowledge::Outcome;
using knowledge::question;
using knowledge::question_count;
using knowledge::QuestionId;
using knowledge::Rule;
using knowledge::rule_table;
using knowledge::RuleTried;

namespace {

using json = nlohmann::ordered_json;

// The member names of the data questions, by QuestionId.
constexpr std::array<std::string_view, question_count> question_names{"reserve", "errors", "cyclic",
                                                                      "trend", "lines"};

std::string_view name_of(QuestionId q) {
  return question_names[index_of(q)];
}

// A number, or null where it is not one (JSON has no NaN).
json number(double value) {
  return std::isfinite(value) ? json(value) : json(nullptr);
}

json yes_no(bool yes) {
  return yes ? "yes" : "no";
}

json census_json(const CensusPart& c) {
  json census = {
      {"file", c.file},
      {"points", c.points},
      {"header", c.header},
      {"extent",
       {{"xmin", number(c.xmin)},
        {"xmax", number(c.xmax)},
        {"ymin", number(c.ymin)},
        {"ymax", number(c.ymax)},
        {"zmin", number(c.zmin)},
        {"zmax", number(c.zmax)}}},
      {"duplicates", c.duplicates},
      {"conflicting", c.conflicting},
      {"outlier_rule", c.outlier_rule},
  };
  json outliers = json::array();
  for (const Outlier& o : c.outliers)
    outliers.push_back(
        {{"line", o.line}, {"x", number(o.x)}, {"y", number(o.y)}, {"z", number(o.z)}});
  census["outliers"] = std::move(outliers);
  json skipped = json::array();
  for (const SkippedLine& s : c.skipped)
    skipped.push_back({{"line", s.line}, {"reason", s.reason}});
  census["skipped"] = std::move(skipped);
  return census;
}

json answer_json(const DataAnswer& a) {
  const evidence::Evidence& e = a.evidence;
  json answer = {
      {"question", question(a.question).text},
      {"answer", yes_no(e.answer)},
      {"statistic", e.statistic},
      {"value", number(e.value)},
      {"threshold", number(e.threshold)},
      {"summary", e.summary},
      {"detail", e.detail},
  };
  for (const Figure& f : a.figures) {
    if (f.number && f.whole && std::isfinite(*f.number)) {
      answer[f.name] = static_cast<long long>(*f.number);
    } else if (f.number) {
      answer[f.name] = number(*f.number);
    } else if (!f.text.empty()) {
      answer[f.name] = f.text;
    } else {
      answer[f.name] = nullptr;
    }
  }
  return answer;
}

json reasoning_json(const ReasoningPart& r) {
  json rules = json::array();
  const auto table = rule_table();
  for (const RuleTried& tried : r.finding.trace) {
    const Rule& rule = table[tried.rule];
    json conditions = json::array();
    for (const ConditionSeen& c : conditions_seen(rule, r.answers))
      conditions.push_back({{"condition", c.words}, {"holds", c.held}});
    rules.push_back({{"rule", tried.rule + 1},
                     {"recommendation", rule.recommendation},
                     {"holds", tried.outcome == Outcome::yes},
                     {"conditions", std::move(conditions)}});
  }
  json asked = json::array();
  for (QuestionId q : r.asked) asked.push_back(name_of(q));
  json lines = json::array();
  if (r.finding.rule)
    for (std::string_view line : r.finding.rule->reasoning) lines.push_back(line);
  return {{"asked", std::move(asked)}, {"rules", std::move(rules)}, {"lines", std::move(lines)}};
}

json cv_json(const CvPart& cv) {
  json rows = json::array();
  for (const CvRow& row : cv.rows) {
    rows.push_back({{"method", row.method},
                    {"title", row.title},
                    {"rmse", number(row.rmse)},
                    {"mean_error", number(row.mean_error)},
                    {"msse", row.msse ? number(*row.msse) : json(nullptr)},
                    {"predicted", row.predicted},
                    {"failed", row.failed}});
  }
  return rows;
}

}  // namespace

nlohmann::ordered_json report_json(const Report& report) {
  json out;
  out["census"] = census_json(report.census);
  json answers = json::object();
  for (const DataAnswer& a : report.answers)
    answers[std::string(name_of(a.question))] = answer_json(a);
  out["answers"] = std::move(answers);
  const ReasoningPart& r = report.reasoning;
  out["reserve"] = {
      {"answer", r.reserve_given ? yes_no(*r.reserve_given) : json(nullptr)},
      {"assumed", yes_no(r.reserve_used)},
  };
  out["recommendation"] = r.finding.rule ? json(r.finding.rule->recommendation) : json(nullptr);
  if (r.with_reserve_yes) {
    out["recommendation_if_reserve"] =
        r.with_reserve_yes->empty() ? json(nullptr) : json(*r.with_reserve_yes);
  }
  out["reasoning"] = reasoning_json(r);
  if (report.cross_validation) {
    out["folds"] = report.cross_validation->folds;
    out["folds_text"] = report.cross_validation->folds_text;
    out["cross_validation"] = cv_json(*report.cross_validation);
  } else {
    out["cross_validation"] = json::array();
  }
  return out;
}

void write_json_report(std::ostream& out, const Report& report) {
  // A line of the file that is no UTF-8 can stand in a skipped line's reason.
  out << report_json(report).dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace chooser::report
