#include "chooser/report/text_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "chooser/report/reasoning.h"
#include "chooser/report/text_layout.h"
#include "text/terminal_text.h"

namespace chooser::report {

using knowledge::Outcome;
using knowledge::question;
using knowledge::QuestionId;
using knowledge::Rule;
using knowledge::rule_table;
using knowledge::RuleTried;

namespace {

constexpr std::size_t page_width = 80;
// A blank that filling does not break at, written as a blank.
constexpr char unbroken_space = '\x1f';

// Writes the text filled to the page, each line behind the indent; the
// lines after the first behind the hanging indent, where one is given.
void filled(std::ostream& out, std::string_view text, std::size_t indent, std::size_t hanging = 0) {
  const std::size_t later = hanging > 0 ? hanging : indent;
  auto lines = fill(text, page_width - std::max(indent, later));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::replace(lines[i].begin(), lines[i].end(), unbroken_space, ' ');
    out << std::string(lines[i].empty() ? 0 : (i == 0 ? indent : later), ' ') << lines[i] << '\n';
  }
}

// A label in a column of its own, then the text filled beside it.
void labelled(std::ostream& out, std::string_view label, std::string_view text) {
  constexpr std::size_t indent = 2;
  constexpr std::size_t column = 20;
  const auto lines = fill(text, page_width - column);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string head = i == 0 ? std::string(indent, ' ') + std::string(label) : std::string();
    head.resize(column, ' ');
    out << head << lines[i] << '\n';
  }
}

std::string_view yes_no(bool yes) {
  return yes ? "yes" : "no";
}

std::string range(double lo, double hi) {
  return number(lo, 7) + " to " + number(hi, 7);
}

std::string plural(std::size_t n, std::string_view one, std::string_view many) {
  return count(n) + " " + std::string(n == 1 ? one : many);
}

void write_census(std::ostream& out, const CensusPart& c) {
  out << "Census of " << text::terminal_text(c.file) << '\n';
  labelled(out, "Points", count(c.points) + (c.header ? " (line 1 is a header)" : ""));
  labelled(out, "Extent", "x " + range(c.xmin, c.xmax) + ", y " + range(c.ymin, c.ymax));
  labelled(out, "Size", number(c.xmax - c.xmin, 6) + " by " + number(c.ymax - c.ymin, 6));
  labelled(out, "Values", "z " + range(c.zmin, c.zmax));
  labelled(out, "Duplicates",
           c.duplicates == 0 ? std::string("none")
                             : plural(c.duplicates, "point repeats", "points repeat") +
                                   " an earlier point exactly");
  labelled(out, "Coincident",
           c.conflicting == 0 ? std::string("none")
                              : plural(c.conflicting, "point shares its", "points share their") +
                                    " place with a point of another value");
  std::string outliers = c.outliers.empty() ? std::string("none") : count(c.outliers.size());
  if (!c.outlier_rule.empty()) outliers += " (" + c.outlier_rule + ")";
  for (std::size_t i = 0; i < c.outliers.size(); ++i) {
    outliers += i == 0 ? ": " : "; ";
    outliers += "line " + std::to_string(c.outliers[i].line) + " z " + number(c.outliers[i].z, 6);
  }
  labelled(out, "Robust outliers", outliers);
  std::string skipped = c.skipped.empty() ? std::string("none") : count(c.skipped.size());
  for (std::size_t i = 0; i < c.skipped.size(); ++i) {
    skipped += i == 0 ? ": " : "; ";
    skipped += "line " + std::to_string(c.skipped[i].line) + " " + c.skipped[i].reason;
  }
  labelled(out, "Lines not points", skipped);
}

void write_answer(std::ostream& out, const DataAnswer& a) {
  out << "  " << question(a.question).text << " ? " << yes_no(a.evidence.answer) << '\n';
  const evidence::Evidence& e = a.evidence;
  // A statistic without a value (0 / 0) says so; the detail says why.
  const std::string value = std::isfinite(e.value) ? number(e.value) : std::string("undefined");
  filled(out, e.statistic + " " + value + ", threshold " + number(e.threshold), 4);
  if (!e.detail.empty()) filled(out, e.detail, 4);
}

void write_reserve(std::ostream& out, const ReasoningPart& r) {
  out << "  " << question(QuestionId::reserve).text << " ? ";
  if (r.reserve_given) {
    out << yes_no(*r.reserve_given) << " (--reserve)\n";
    return;
  }
  out << "not answered\n";
  std::string text =
      "The data cannot tell what the grid is for; give --reserve yes or no. The rules "
      "below take no, since every rule but one needs an answer and most maps are not for "
      "reserves. With yes they would ";
  text += r.with_reserve_yes && !r.with_reserve_yes->empty()
              ? "recommend " + *r.with_reserve_yes + "."
              : std::string("recommend nothing.");
  filled(out, text, 4);
}

void write_recommendation(std::ostream& out, const ReasoningPart& r) {
  out << "Recommendation\n";
  if (r.finding.rule) {
    out << "  We suggest you use the " << r.finding.rule->recommendation << " gridding algorithm\n";
  } else {
    out << "  Unable to determine a gridding algorithm.\n";
  }
  out << "\nReasoning\n";
  const auto rules = rule_table();
  for (const RuleTried& tried : r.finding.trace) {
    const Rule& rule = rules[tried.rule];
    std::string text = "Rule " + std::to_string(tried.rule + 1) + " (" +
                       std::string(rule.recommendation) + ") " +
                       (tried.outcome == Outcome::yes ? "holds:" : "fails:");
    for (const ConditionSeen& c : conditions_seen(rule, r.answers))
      text += " " + c.words + unbroken_space + "-" + unbroken_space + (c.held ? "holds" : "fails") +
              ";";
    text.back() = '.';
    filled(out, text, 2, 4);
  }
  if (r.finding.rule) {
    out << "  Reasoning :\n";
    for (std::string_view line : r.finding.rule->reasoning) out << "  " << line << '\n';
  } else {
    filled(out, "No rule holds for these answers.", 2);
  }
}

void write_cross_validation(std::ostream& out, const CvPart& cv) {
  out << "Cross-validation\n";
  filled(out, cv.folds_text, 2);
  // The method column as wide as the longest title.
  int title_width = 6;
  for (const CvRow& row : cv.rows)
    title_width = std::max(title_width, static_cast<int>(row.title.size()));
  char line[256];
  std::snprintf(line, sizeof line, "  %-*s %9s %10s %6s %6s %6s\n", title_width, "Method", "RMSE",
                "Mean error", "MSSE", "Points", "Failed");
  out << '\n' << line;
  for (const CvRow& row : cv.rows) {
    std::snprintf(line, sizeof line, "  %-*s %9s %10s %6s %6zu %6zu\n", title_width,
                  row.title.c_str(), number(row.rmse).c_str(), number(row.mean_error).c_str(),
                  row.msse ? number(*row.msse, 3).c_str() : "", row.predicted, row.failed);
    out << line;
  }
  out << '\n';
  filled(out,
         "Sorted by RMSE, the root mean square of the errors at the points left out, the "
         "methods that predicted every point first (a method that failed on some is scored "
         "on the easier points only, so its RMSE does not rank with the others); the "
         "mean error shows a bias. MSSE, the mean squared standardised error of kriging, "
         "is near 1 when its variances fit its errors. Points: the points predicted; "
         "failed: those a method could not predict (outside the triangulation, no "
         "neighbours within the search radius).",
         2);
}

}  // namespace

void write_text_report(std::ostream& out, const Report& report) {
  write_census(out, report.census);
  out << "\nWhat the data say\n";
  for (const DataAnswer& a : report.answers) write_answer(out, a);
  write_reserve(out, report.reasoning);
  out << '\n';
  write_recommendation(out, report.reasoning);
  if (report.cross_validation) {
    out << '\n';
    write_cross_validation(out, *report.cross_validation);
  }
}

}  // namespace chooser::report
