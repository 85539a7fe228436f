// The report on a file of points, as data: what the writers print, in text
// or JSON, and what the consultation shows beside its questions. Filled from
// the data's evidence and the rule base; holds no computation of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chooser/evidence/evidence.h"
#include "chooser/knowledge/answer_memory.h"
#include "chooser/knowledge/questions.h"
#include "chooser/knowledge/rule_base.h"

namespace chooser::report {

// One further figure behind an answer, by its JSON name: a number, a text,
// or null (neither).
struct Figure {
  std::string name;
  std::optional<double> number;
  std::string text;
  bool whole = false;  // the number is a count, written without a fraction
};

struct SkippedLine {
  int line;  // 1-based
  std::string reason;
};

struct Outlier {
  int line;  // the line of the file that holds the point
  double x, y, z;
};

struct CensusPart {
  std::string file;  // as named on the command line
  std::size_t points = 0;
  bool header = false;          // the first line was a header
  std::size_t duplicates = 0;   // points repeating an earlier point exactly
  std::size_t conflicting = 0;  // points sharing their x and y with a point of another z
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  std::string outlier_rule;  // how an outlier is told, in words
  std::vector<Outlier> outliers;
  std::vector<SkippedLine> skipped;
};

// What the data say about one of the four data questions.
struct DataAnswer {
  knowledge::QuestionId question;
  evidence::Evidence evidence;
  std::vector<Figure> figures;
};

// The rule base run on the answers: the data's four and the reserve answer.
struct ReasoningPart {
  std::optional<bool> reserve_given;         // --reserve; none when not given
  bool reserve_used = false;                 // the answer the rules took
  knowledge::Answers answers{};              // every answer the rules could ask for
  std::vector<knowledge::QuestionId> asked;  // the questions the rules put, in order
  knowledge::Finding finding;
  // Without --reserve: what the rules recommend with the other answer (yes);
  // empty when they recommend nothing then.
  std::optional<std::string> with_reserve_yes;
};

struct CvRow {
  std::string method;  // cli/JSON name
  std::string title;   // for a reader
  double rmse = 0.0;
  double mean_error = 0.0;
  std::optional<double> msse;
  std::size_t predicted = 0;
  std::size_t failed = 0;
};

struct CvPart {
  std::string folds;        // "blocks" or "loo"
  std::string folds_text;   // the folds named for a reader
  std::vector<CvRow> rows;  // sorted by RMSE, methods without one last
};

struct Report {
  CensusPart census;
  std::vector<DataAnswer> answers;  // errors, cyclic, trend, lines
  ReasoningPart reasoning;
  std::optional<CvPart> cross_validation;
};

}  // namespace chooser::report
