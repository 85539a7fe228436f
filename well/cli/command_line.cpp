/*
 * Turns the argument words into a CommandLine by looking each option up in one table whose rows
 * carry a setter, and builds the usage's option list from the same rows. parse_command_line works
 * in two phases: the loop applies the setters in the order of the words, and after it the checks
 * judge the options against each other on the finished struct. A word that matches no row is
 * either an unknown option or the one well file. Errors leave by usage_error, so a caller gets a
 * CommandLine back only when the whole line was accepted.
 */
#include "well/cli/command_line.h"

#include <algorithm>
#include <array>

#include "well/cli/burial_run_options.h"
#include "well/cli/input_error.h"
#include "well/cli/well_options.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

namespace {

void set_path(CommandLine& line, std::string_view value) {
  line.path_file = std::filesystem::path(value);
}
void set_history(CommandLine& line, std::string_view value) {
  line.history_file = std::filesystem::path(value);
}
// Appends where the other setters here overwrite: the order written is kept because the first
// regime is in force at the start and each change in the history takes the next.
void add_regime(CommandLine& line, std::string_view value) {
  line.regimes.emplace_back(value);
}
void set_feet(CommandLine& line, std::string_view /*value*/) {
  line.feet = true;
}
void set_shale(CommandLine& line, std::string_view /*value*/) {
  line.shale = true;
}
void set_exposed(CommandLine& line, std::string_view /*value*/) {
  line.exposed = true;
}
// output_dir already defaults to ".", so its value cannot tell "-o ." from no -o; the flag can,
// and run_burial_plot writes files instead of opening a window when it is set.
void set_output(CommandLine& line, std::string_view value) {
  line.output_dir = std::filesystem::path(value);
  line.study.output_dir_given = true;
}
void set_ro_law(CommandLine& line, std::string_view value) {
  line.ro_law = std::string(value);
}
void set_help(CommandLine& line, std::string_view /*value*/) {
  line.help = true;
}
void set_version(CommandLine& line, std::string_view /*value*/) {
  line.version = true;
}

// The order of the rows is the order of the usage. An empty value name makes the option a flag,
// for the parser and the usage alike.
constexpr auto options = std::to_array<OptionSpec>({
    {"--path", "", "FILE", "a time-temperature path (CSV: time_ma,temperature_c)", set_path},
    {"--history", "", "FILE", "a history file of burial, read as burial reads it", set_history},
    {"--burial-run", "", "DIR", "the files a run of burial left in DIR, to draw (--plot)",
     set_burial_run},
    {"--regime", "", "S,G", "surface temperature C, gradient C/km; again per change", add_regime},
    {"--feet", "", "", "the history's thicknesses are in feet", set_feet},
    {"--shale", "", "", "every interval of the history has a shale value", set_shale},
    {"--exposed", "", "", "the strata are at the surface today", set_exposed},
    {"--compaction", "", "MODE", "a well's compaction: porosity (default) or none", set_compaction},
    {"--fit", "", "NAME[=A:B],...", "fit up to 6 parameters (gradient, erosion:N, ...) at once",
     set_study_option<study::set_fit>},
    {"--sweep", "", "NAME=A:B:STEP[,NAME=A:B:STEP]",
     "the grid of one or two parameters: gradient, erosion:N, ...",
     set_study_option<study::set_sweep>},
    {"--shard", "", "K/N", "run the K-th of N equal parts of the sweep or samples",
     set_study_option<study::set_shard>},
    {"--threads", "", "N", "models run at once (default: every core)",
     set_study_option<study::set_threads>},
    {"--prior", "", "NAME=DIST", "a parameter's prior, e.g. erosion:1=triangular(0,800,2000)",
     set_study_option<study::set_prior>},
    {"--sample", "", "N", "N models with the parameters drawn from their priors",
     set_study_option<study::set_sample>},
    {"--lhs", "", "", "draw the samples by Latin hypercube", set_study_option<study::set_lhs>},
    {"--posterior", "", "N", "a Markov chain of N models over the priors and the data",
     set_study_option<study::set_posterior>},
    {"--walkers", "", "W", "the chain's walkers (default: 4 per parameter, at least 16)",
     set_study_option<study::set_walkers>},
    {"--seed", "", "S", "the seed of the samples or the chain (default 1)",
     set_study_option<study::set_seed>},
    {"--plot", "", "", "draw the diagram, a sweep's map, the ensembles' charts",
     set_study_option<study::set_plot>},
    {"--ro", "", "MEASURE", "shade the diagram's windows by easy (%Ro, default) or tti",
     set_study_option<study::set_shading>},
    {"--svg", "", "", "a burial run's diagram: write burial-plot.svg", set_svg},
    {"--png", "", "", "a burial run's diagram: write burial-plot.png", set_png},
    {"--screen", "", "", "a burial run's diagram: in a window, or fail", set_screen},
    {"--force", "", "", "draw a burial run's files that are not from one whole run", set_force},
    {"--program-name", "", "NAME", "a burial run's messages begin with NAME", set_program_name},
    {"--output", "-o", "DIR", "write the files into DIR (made when missing)", set_output},
    {"--ro-law", "", "NAME", "the law of %Ro from TTI (default: the first below)", set_ro_law},
    {"--help", "", "", "show this help and exit", set_help},
    {"--version", "", "", "show the version and exit", set_version},
});

// Matches whole words, never abbreviations. Without the test for an empty alias, an empty word
// would match the first row that has none. The pointer is into the static table and stays valid.
const OptionSpec* find_option(std::string_view word) {
  const auto* found = std::find_if(options.begin(), options.end(), [&](const OptionSpec& spec) {
    return word == spec.name || (!spec.alias.empty() && word == spec.alias);
  });
  return found == options.end() ? nullptr : found;
}

// Options that mean something only for a history file.
void check_history_options(const CommandLine& line) {
  if (line.history_file) return;
  const std::array<std::pair<bool, std::string_view>, 4> history_only = {{
      {!line.regimes.empty(), "--regime"},
      {line.feet, "--feet"},
      {line.shale, "--shale"},
      {line.exposed, "--exposed"},
  }};
  // The first row that holds is the one named: with --shale and --feet both given, the message
  // speaks of --feet.
  for (const auto& [given, name] : history_only) {
    if (given) usage_error(std::string(name) + " goes with --history only");
  }
}

// The text in lines of at most width characters, broken at blanks, the
// lines after the first indented.
std::string wrapped(const std::string& text, std::size_t width, std::size_t indent) {
  std::string out;
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // pos stands on the blank before a word, so the search starts one further on; from pos itself
    // it would find the same blank and never advance. Each word thus carries its own blank, which
    // keeps the spacing and the blanks that open the text.
    const std::size_t blank = text.find(' ', pos + 1);
    const std::size_t end = blank == std::string::npos ? text.size() : blank;
    const std::string word = text.substr(pos, end - pos);
    // Width 8 and indent 4 turn "  aaa bbb" into two lines: the first holds 5 characters, 5 + 4
    // passes 8, and "bbb" follows four blanks. A line still blank is not broken off, so an
    // overlong word stands past the width instead of leaving an empty line above it.
    if (line.size() + word.size() > width && line.find_first_not_of(' ') != std::string::npos) {
      out += line + "\n";
      line = std::string(indent, ' ') + word.substr(word.find_first_not_of(' '));
    } else {
      line += word;
    }
    pos = end;
  }
  // The loop writes a line out only when the next word overflows it, so the last one is still
  // pending here.
  return out + line + "\n";
}

}  // namespace

std::span<const OptionSpec> option_table() {
  return options;
}

CommandLine parse_command_line(std::span<const std::string> words) {
  CommandLine line;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // An equals sign counts only after "--", so a well file named a=b stays whole. When there is
    // none, equals is npos and the name below is the entire word.
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
    const std::string_view name = std::string_view(word).substr(0, equals);
    const OptionSpec* spec = find_option(name);
    if (spec == nullptr) {
      // A lone "-" is not taken for an option and passes on as the well file's name.
      if (word.starts_with("-") && word != "-") usage_error("unknown option " + word);
      if (line.well_file)
        usage_error("unexpected word " + word + " (one well file, WELL, at most)");
      line.well_file = std::filesystem::path(word);
      continue;
    }
    // A view into the caller's words; the setters above copy what they keep.
    std::string_view value;
    if (spec->value_name.empty()) {
      // The test is on the sign, not on the value, so "--feet=" is refused as well as "--feet=1".
      if (equals != std::string::npos) usage_error(std::string(name) + " takes no value");
    } else if (equals != std::string::npos) {
      value = std::string_view(word).substr(equals + 1);
    } else if (i + 1 < words.size()) {
      // The next word is the value whatever it begins with; advancing i keeps the loop from
      // reading it again as an option.
      value = words[++i];
    } else {
      usage_error(std::string(name) + " needs a value " + std::string(spec->value_name));
    }
    // Catches "--path=" and an empty word after the option. check_burial_run_options relies on
    // this: it takes a non-empty program_name as the sign that --program-name was given.
    if (!spec->value_name.empty() && value.empty()) {
      usage_error(std::string(name) + " needs a value " + std::string(spec->value_name));
    }
    spec->apply(line, value);
  }
  // Help is given even beside options that conflict, though a word the loop refuses has already
  // thrown.
  if (line.help || line.version) return line;
  check_burial_run_options(line);
  if (line.burial_run.dir) return line;
  check_history_options(line);
  check_well_options(line);
  return line;
}

// The synopsis is written by hand, so a new option shows up there only when it is added to this
// text; the lists of options and laws below follow their tables.
std::string usage_text() {
  std::string text =
      "Usage: burial-well --path FILE [OPTION...]\n"
      "       burial-well --history FILE --regime S,G [--regime S,G ...] [--feet]\n"
      "                   [--shale] [--exposed] [OPTION...]\n"
      "       burial-well WELL [--compaction porosity|none] [--fit NAME[=A:B],...]\n"
      "                   [--sweep NAME=A:B:STEP[,NAME=A:B:STEP] [--shard K/N]\n"
      "                   [--threads N]]\n"
      "                   [--prior NAME=DIST ... (--sample N [--lhs] [--shard K/N]\n"
      "                   | --posterior N [--walkers W]) [--seed S]]\n"
      "                   [--plot [--ro easy|tti]] [OPTION...]\n"
      "       burial-well --burial-run DIR --plot [--svg] [--png] [--screen] [--force]\n"
      "                   [-o DIR]\n"
      "Works out the temperature, TTI and vitrinite reflectance (%Ro by Easy%Ro and\n"
      "from TTI) along a time-temperature path, and when each oil and gas window\n"
      "threshold is first crossed. Writes horizons.csv and windows.csv, and a\n"
      "summary on standard output. For a well file, every horizon of the well; on\n"
      "request a fit (fit.csv, the fitted model's fit-*.csv), a sweep (sweep.csv),\n"
      "samples of the priors (samples.csv, uncertainty.csv), a posterior chain\n"
      "(posterior.csv) or the burial-history diagram.\n"
      "With --burial-run, draws the diagram of the files of a burial run instead.\n"
      "\n";
  for (const OptionSpec& spec : options) {
    std::string left = "  ";
    if (!spec.alias.empty()) left += std::string(spec.alias) + ", ";
    left += spec.name;
    if (!spec.value_name.empty()) left += " " + std::string(spec.value_name);
    // The help starts in column 22 with at least one blank before it. "  --program-name NAME" has
    // 21 characters and is padded by one; "  --fit NAME[=A:B],..." has exactly 22, so its help
    // goes on the next line.
    if (left.size() < 22)
      left.resize(22, ' ');
    else
      left += "\n" + std::string(22, ' ');
    text += left + std::string(spec.help) + "\n";
  }
  text += "\nLaws of %Ro from TTI (--ro-law NAME):\n";
  for (const RoLawInfo& law : ro_laws()) {
    text += wrapped("  " + std::string(law.name) + ": " + std::string(law.source), 78, 4);
  }
  text +=
      "\n"
      "Exit status: 0 done, 1 an input file missing or wrong, 2 a wrong command line.\n"
      "See burial-well(1).\n";
  return text;
}

}  // namespace well
