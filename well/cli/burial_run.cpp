#include "well/cli/burial_run.h"

#include <string>
#include <vector>

#include "burial/files/run_checks.h"
#include "burial/files/run_lines.h"
#include "output/output_error.h"
#include "output/output_set.h"
#include "text/terminal_text.h"
#include "well/cli/burial_run_diagram.h"
#include "well/cli/burial_run_input.h"
#include "well/cli/input_error.h"
#include "well/study/run_diagram.h"

namespace well {

namespace {

namespace fs = std::filesystem;

// The run's messages, each beginning with the program's name.
class Messages {
 public:
  Messages(const CommandLine& line, std::ostream& err)
      : name_(line.burial_run.program_name.empty() ? "burial-well" : line.burial_run.program_name),
        err_(err) {}
  const std::string& name() const { return name_; }
  void say(const std::string& message) const {
    err_ << name_ << ": " << text::terminal_text(message) << '\n';
  }

 private:
  std::string name_;
  std::ostream& err_;
};

// Says what is wrong with a set of files that does not come from one whole
// run; refuses it (InputError) unless it is to be drawn anyway.
void judge_set(const std::vector<std::string>& problems, bool force, const Messages& messages) {
  if (problems.empty()) return;
  for (const std::string& problem : problems) messages.say((force ? "warning: " : "") + problem);
  if (!force)
    data_error(
        "these files do not come from one whole run of burial; run burial again, or draw them "
        "anyway with --force");
  messages.say("these files do not come from one whole run of burial; drawing them anyway");
}

// Why the diagram was not drawn, in the words of a plot.
std::string plot_failure(const study::PlotOutcome& outcome) {
  if (outcome.failure == study::PlotFailure::drawing)
    return "gnuplot could not draw the plot" + (outcome.said.empty() ? "" : ": " + outcome.said);
  return outcome.error.value_or("gnuplot could not draw the plot");
}

constexpr const char* no_display =
    "no display to draw on (DISPLAY is unset or gnuplot has no window terminal); use --svg or "
    "--png";

// In a window; true when drawn. Throws InputError when it cannot be and
// no file is to be written instead.
bool draw_in_window(const study::RunDiagram& diagram, bool insisted, const Messages& messages) {
  const bool display = study::display_named();
  if (!display) {
    if (insisted) data_error(no_display);
    return false;
  }
  const study::PlotOutcome outcome = study::plot_run_diagram(diagram, {.screen = true});
  if (!outcome.error) return true;
  if (outcome.failure == study::PlotFailure::no_gnuplot) data_error(*outcome.error);
  if (insisted)
    data_error(outcome.failure == study::PlotFailure::no_window ? no_display
                                                                : plot_failure(outcome));
  // Where gnuplot has no window terminal, files are what it can draw.
  if (outcome.failure != study::PlotFailure::no_window)
    messages.say("no window could be opened; writing files instead");
  return false;
}

// Into burial-plot.svg and burial-plot.png (those asked for) in the
// output directory, made when missing; the pictures named on out.
void draw_to_files(const study::RunDiagram& diagram, const CommandLine& line, std::ostream& out,
                   const Messages& messages) {
  const BurialRunRequest& run = line.burial_run;
  const bool both = !run.svg && !run.png;
  output::OutputSet files;
  files.make_directory(line.output_dir);
  files.lock_directory(line.output_dir);
  const study::PlotOutcome outcome = study::plot_run_diagram(
      diagram,
      {.dir = line.output_dir, .files = &files, .svg = both || run.svg, .png = both || run.png});
  if (outcome.error) data_error(plot_failure(outcome));
  files.commit();
  for (const fs::path& picture : outcome.written)
    out << messages.name() << ": wrote " << text::terminal_text(picture.string()) << '\n';
}

}  // namespace

int run_burial_plot(const CommandLine& line, std::ostream& out, std::ostream& err) {
  const Messages messages(line, err);
  const BurialRunRequest& run = line.burial_run;
  try {
    const BurialRunInput input = read_burial_run(*run.dir);
    // Left so by a history without an interval, or by a run broken off
    // before it.
    if (input.burial.empty()) data_error("BURIAL.DAT is empty: no time-depth points to plot");
    const burial::RunFiles files = burial::read_run_files({input.burial, input.mature, input.moni});
    judge_set(burial::run_problems(files, input.times), run.force, messages);
    const study::RunDiagram diagram = burial_run_diagram(files);
    if (diagram.burial.empty()) data_error("BURIAL.DAT holds no time-depth points to plot");
    if (diagram.maturation.empty()) data_error("MATURE.DAT holds no time-TTI points to plot");

    const bool to_files = run.svg || run.png || line.study.output_dir_given;
    if (!to_files && draw_in_window(diagram, run.screen, messages)) return 0;
    draw_to_files(diagram, line, out, messages);
    out.flush();
    if (!out) data_error("cannot write the names of the pictures");
    return 0;
  } catch (const InputError& error) {
    messages.say(error.what());
    return error.status();
  } catch (const output::OutputError& error) {
    messages.say(error.what());
    return status_data;
  }
}

}  // namespace well
