/*
 * Turns the words of the command line into Options or into the one message that says why they
 * cannot be run. Parser reads the words from left to right and fills the options as it goes; only
 * when all are read does it check which of them go together and choose the run mode, so options
 * may come in any order. The first failure ends the reading and is the one reported. The options
 * own their text, while the views used on the way point into the caller's words.
 */
#include "chooser/cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "text/number_text.h"
#include "text/terminal_text.h"

namespace chooser::cli {
namespace {

constexpr std::string_view usage_text =
    "Usage: chooser [FILE]\n"
    "       chooser --report FILE [--reserve yes|no] [--json] [--cv blocks|loo]\n"
    "               [--grid METHOD [--cell SIZE] -o GRID] [--plot [-o PLOT]]\n"
    "       chooser FILE --grid METHOD [--cell SIZE] -o GRID [--plot [-o PLOT]]\n"
    "       chooser FILE --plot [--reserve yes|no] [--cell SIZE] [-o PLOT]\n"
    "\n"
    "Recommends a gridding algorithm for a set of mapping data: yes/no questions\n"
    "about the data on a full terminal screen (at least 80 columns by 25 rows),\n"
    "then the recommendation and the reasoning behind it. Given a FILE of x y z\n"
    "points, the screen shows beside each question what the data say.\n"
    "\n"
    "  --report        write a report on FILE instead: census, the evidence for\n"
    "                  each question, the recommendation and its reasoning, and\n"
    "                  the methods cross-validated on the points\n"
    "  --reserve yes|no  the answer to the reserve question (default: not\n"
    "                  answered; the rules then take no and say so)\n"
    "  --json          the report as JSON\n"
    "  --cv blocks|loo folds of the cross-validation: spatial blocks (default) or\n"
    "                  leave-one-out\n"
    "  --grid METHOD   grid the points with METHOD: nearest, idw, triangulation,\n"
    "                  trend, fourier or kriging\n"
    "  --cell SIZE     the grid's cell size (default: a hundredth of the longer\n"
    "                  side of the points' extent)\n"
    "  -o GRID         write the grid to GRID: ESRI ASCII (.asc) or Surfer ASCII\n"
    "                  (.grd), by its extension\n"
    "  --plot          draw the points and the gridded surface with gnuplot, in a\n"
    "                  window (without --grid: the method the rules recommend)\n"
    "  -o PLOT         draw the plot into PLOT instead: .svg or .png\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "FILE holds x y z per line, separated by blanks, tabs or commas; a header\n"
    "line and # comments are allowed. \"-\" reads standard input (not for the\n"
    "screen). Exit status: 0 done, 1 the file cannot be read or holds no\n"
    "points, 2 a wrong command line.\n"
    "\n"
    "See chooser(1).\n";

// A word of the command line and the value written into it as --word=value.
struct Word {
  std::string_view name;
  // Absent and empty differ: "--cell=" carries an empty value, "--cell" none, and only the latter
  // takes the next word.
  std::optional<std::string_view> inline_value;
};

// Splits at the first '=', so "--output=a=b.asc" gives "--output" and "a=b.asc". Words with a
// single dash stay whole: "-o=a.asc" is no -o and ends as an unknown option.
Word split_word(std::string_view word) {
  if (word.starts_with("--")) {
    const auto eq = word.find('=');
    if (eq != std::string_view::npos) return {word.substr(0, eq), word.substr(eq + 1)};
  }
  return {word, std::nullopt};
}

// Text that is no number and a number of zero or below both give nullopt, so the caller needs one
// message for the two.
std::optional<double> positive_number(std::string_view text) {
  const std::optional<double> value = text::parse_number(text);
  if (!value || *value <= 0.0) return std::nullopt;
  return value;
}

enum class OutputKind { grid, plot, unknown };

// Upper case counts as well, since the extension arrives in lower case: "MAP.ASC" is a grid.
OutputKind output_kind(std::string_view name) {
  const std::string ext = lower_extension(name);
  if (ext == "asc" || ext == "grd") return OutputKind::grid;
  if (ext == "svg" || ext == "png") return OutputKind::plot;
  return OutputKind::unknown;
}

// Three names a, b and c give "a, b or c"; a single name stands alone, and no names give an empty
// string.
std::string joined(std::span<const std::string_view> names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += (i + 1 == names.size()) ? " or " : ", ";
    out += names[i];
  }
  return out;
}

// Reads the words one by one; each check says what is wrong in one sentence.
class Parser {
 public:
  // Keeps a reference and a span, no copies: the words and the method names must outlive the
  // parser.
  Parser(const std::vector<std::string>& words, std::span<const std::string_view> methods)
      : words_(words), methods_(methods) {}

  // The index moves past a word before take sees it, so that value_of can claim the next one. In
  // "--cell 5 pts.xyz" take gets "--cell", value_of takes "5", and the loop goes on with
  // "pts.xyz". Call it once per parser, as the index and the options are not reset.
  std::variant<Options, UsageError> run() {
    while (i_ < words_.size() && error_.empty()) take(words_[i_++]);
    if (error_.empty()) check_together();
    if (!error_.empty()) return UsageError{error_};
    return options_;
  }

 private:
  // The first message wins, so checks can follow one another without returning after a failure.
  void fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  // The value of an option: written into it, or the next word.
  std::optional<std::string_view> value_of(const Word& w) {
    if (w.inline_value) return w.inline_value;
    // The next word is taken whatever it looks like: "--cell --json" reads "--json" as the size
    // and fails on it.
    if (i_ < words_.size()) return std::string_view{words_[i_++]};
    fail("option " + std::string(w.name) + " needs a value");
    return std::nullopt;
  }

  // After a failure here the caller still sets its flag; this has no effect, as run then returns
  // the error and drops the options.
  void no_value(const Word& w) {
    if (w.inline_value) fail("option " + std::string(w.name) + " takes no value");
  }

  // A repeated option with a value overwrites the earlier one, while a second file, or a second
  // output of the same kind, is an error.
  void take(std::string_view word) {
    const Word w = split_word(word);
    if (w.name == "--report") {
      no_value(w);
      report_ = true;
    } else if (w.name == "--json") {
      no_value(w);
      options_.json = true;
    } else if (w.name == "--plot") {
      no_value(w);
      options_.plot = true;
    } else if (w.name == "--reserve") {
      const auto v = value_of(w);
      if (!v) return;
      if (*v == "yes") {
        options_.reserve = true;
      } else if (*v == "no") {
        options_.reserve = false;
      } else {
        fail("--reserve takes yes or no, not '" + std::string(*v) + "'");
      }
    } else if (w.name == "--cv") {
      const auto v = value_of(w);
      if (!v) return;
      if (*v == "blocks") {
        options_.folds = FoldKind::blocks;
      } else if (*v == "loo") {
        options_.folds = FoldKind::loo;
      } else {
        fail("--cv takes blocks or loo, not '" + std::string(*v) + "'");
      }
      // The default of folds is blocks, so the field cannot tell "--cv blocks" from no --cv at
      // all; check_together needs to know.
      cv_ = true;
    } else if (w.name == "--grid") {
      const auto v = value_of(w);
      if (!v) return;
      // The match is exact, upper and lower case included.
      if (std::find(methods_.begin(), methods_.end(), *v) == methods_.end()) {
        fail("--grid takes " + joined(methods_) + ", not '" + std::string(*v) + "'");
        return;
      }
      options_.grid_method = *v;
    } else if (w.name == "--cell") {
      const auto v = value_of(w);
      if (!v) return;
      options_.cell = positive_number(*v);
      if (!options_.cell) fail("--cell takes a size above 0, not '" + std::string(*v) + "'");
    } else if (w.name == "-o" || w.name == "--output") {
      const auto v = value_of(w);
      if (v) output(*v);
    } else if (w.name == "--help" || w.name == "--version") {
      fail(std::string(w.name) + " stands alone on the command line");
    } else if (w.name.size() > 1 && w.name.starts_with('-')) {
      // A lone "-" does not get here: it is one character long and passes on to be the file name.
      fail("unknown option " + std::string(w.name));
    } else if (!options_.file.empty()) {
      fail("one file at a time: '" + options_.file + "' and '" + std::string(word) + "'");
    } else if (word.empty()) {
      // Stored as it is, an empty name would look to check_together like no file given.
      fail("the file name is empty");
    } else {
      options_.file = word;
    }
  }

  void output(std::string_view name) {
    // The extension picks the field, and the steps after the switch serve both kinds alike.
    std::string* slot = nullptr;
    switch (output_kind(name)) {
      case OutputKind::grid:
        slot = &options_.grid_output;
        break;
      case OutputKind::plot:
        slot = &options_.plot_output;
        break;
      case OutputKind::unknown:
        fail("-o " + std::string(name) +
             ": the name must end in .asc or .grd (a grid) or .svg or .png (a plot)");
        return;
    }
    // "-o a.asc -o b.svg" fills both fields; "-o a.asc -o b.grd" fails on the second, as both are
    // grids.
    if (!slot->empty()) {
      fail("-o " + std::string(name) + ": one output of each kind, and " + *slot +
           " is one already");
      return;
    }
    *slot = name;
  }

  void check_together() {
    const bool grid = !options_.grid_method.empty();
    if (options_.file.empty()) {
      fail("these options need a file of points");
      return;
    }
    // Several of these checks can fail for one command line; their order decides which message is
    // shown.
    if (!report_ && options_.json) fail("--json needs --report");
    if (!report_ && cv_) fail("--cv needs --report");
    // Tests whether an answer was given, not which one: "--reserve no" fails here just as
    // "--reserve yes" does.
    if (!report_ && !options_.plot && options_.reserve)
      fail("--reserve needs --report or --plot; on the screen the question is asked");
    if (options_.cell && !grid && !options_.plot) fail("--cell needs --grid or --plot");
    if (!options_.grid_output.empty() && !grid)
      fail("-o " + options_.grid_output + " needs --grid METHOD");
    if (grid && options_.grid_output.empty() && !options_.plot)
      fail("--grid needs -o FILE.asc or -o FILE.grd, or --plot");
    if (!options_.plot_output.empty() && !options_.plot)
      fail("-o " + options_.plot_output + " needs --plot");
    if (options_.file == "-" && !report_ && !grid && !options_.plot)
      fail("the screen reads its keys from standard input: give the points as a file");

    // The order matters: --report together with --grid or --plot stays a report, and the grid and
    // plot follow it in the same run.
    if (report_) {
      options_.mode = RunMode::report;
    } else if (grid || options_.plot) {
      options_.mode = RunMode::grid;
    } else {
      options_.mode = RunMode::consultation_with_data;
    }
  }

  const std::vector<std::string>& words_;
  std::span<const std::string_view> methods_;
  // The next word not yet read.
  std::size_t i_ = 0;
  Options options_;
  bool report_ = false;
  bool cv_ = false;
  // Empty as long as nothing has failed; it also serves as the stop condition of run.
  std::string error_;
};

}  // namespace

text::ProgramInformation program_information() {
  return {"chooser", usage_text, BASIN_VERSION};
}

std::variant<Options, UsageError> parse_command_line(
    const std::vector<std::string>& words, std::span<const std::string_view> method_names) {
  // No words at all mean the plain consultation, the default mode. The parser would refuse them
  // for want of a file.
  if (words.empty()) return Options{};
  return Parser{words, method_names}.run();
}

int report_usage_error(const UsageError& error, std::ostream& err) {
  // The message quotes the words of the command line: what in them is no
  // text for a terminal is escaped.
  err << "chooser: " << text::terminal_text(error.message)
      << "\nTry 'chooser --help' for more information.\n";
  return 2;
}

// "out/Map.ASC" gives "asc". Dots before the last slash do not count, so "run.v2/points" gives "",
// and neither does a dot that opens the name: ".asc" gives "" too.
std::string lower_extension(std::string_view name) {
  const auto slash = name.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const auto dot = base.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  std::string ext{base.substr(dot + 1)};
  // A byte of a non-ASCII name can be negative as a plain char, for which tolower is undefined;
  // hence the unsigned char.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

}  // namespace chooser::cli
