/*
 * The setters store what was given and judge nothing; check_burial_run_options judges the finished
 * command line, so the order of the words does not matter to it. Its first part serves a command
 * line without --burial-run, the rest one with it, and the first conflict found ends it.
 */
#include "well/cli/burial_run_options.h"

#include <array>
#include <string>
#include <utility>

#include "well/cli/input_error.h"

namespace well {

void set_burial_run(CommandLine& line, std::string_view value) {
  line.burial_run.dir = std::filesystem::path(value);
}
void set_svg(CommandLine& line, std::string_view /*value*/) {
  line.burial_run.svg = true;
}
void set_png(CommandLine& line, std::string_view /*value*/) {
  line.burial_run.png = true;
}
void set_screen(CommandLine& line, std::string_view /*value*/) {
  line.burial_run.screen = true;
}
void set_force(CommandLine& line, std::string_view /*value*/) {
  line.burial_run.force = true;
}
void set_program_name(CommandLine& line, std::string_view value) {
  line.burial_run.program_name = std::string(value);
}

void check_burial_run_options(const CommandLine& line) {
  const BurialRunRequest& run = line.burial_run;
  if (!run.dir) {
    const std::array<std::pair<bool, std::string_view>, 5> run_only = {{
        {run.svg, "--svg"},
        {run.png, "--png"},
        {run.screen, "--screen"},
        {run.force, "--force"},
        {!run.program_name.empty(), "--program-name"},
    }};
    for (const auto& [given, name] : run_only)
      if (given) usage_error(std::string(name) + " goes with --burial-run only");
    // --plot and -o are not refused above, since they serve other inputs too.
    return;
  }
  // Tested before the options, so --history F --feet beside --burial-run is told of the two
  // inputs, not of --feet.
  if (line.path_file || line.history_file || line.well_file)
    usage_error("give one input only: --burial-run DIR goes with no --path, --history or WELL");
  const study::StudyRequest& s = line.study;
  // A row must be true just when its option was given, so most test for a value that is not the
  // default.
  const std::array<std::pair<bool, std::string_view>, 11> other_inputs = {{
      {!line.regimes.empty(), "--regime"},
      {line.feet, "--feet"},
      {line.shale, "--shale"},
      {line.exposed, "--exposed"},
      {!line.compaction.empty(), "--compaction"},
      {!s.fit.empty(), "--fit"},
      {s.sweep.has_value(), "--sweep"},
      {s.shard.has_value(), "--shard"},
      {s.threads != 0, "--threads"},
      {s.shading_given, "--ro"},
      {!line.ro_law.empty(), "--ro-law"},
  }};
  for (const auto& [given, name] : other_inputs)
    if (given) usage_error(std::string(name) + " does not go with --burial-run");
  if (!s.plot) usage_error("--burial-run goes with --plot: the files of a run are drawn");
  // Without this test run_burial_plot would write files and pass over --screen in silence.
  if (run.screen && (run.svg || run.png || line.study.output_dir_given))
    usage_error("--screen goes with neither --svg, --png nor -o");
}

}  // namespace well
