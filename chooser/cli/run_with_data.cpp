/*
 * Carries out a run on a file of points: load, analyse, make the report model, then branch on the
 * mode. The consultation ends the run with its own status; the report is written first and the
 * grid and plot follow it; grid mode goes straight to them. The analysis is made once and serves
 * the cross-validation, the grid and the plot alike. Problems become one message on the error
 * stream and status 1.
 */
#include "chooser/cli/run_with_data.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chooser/cli/screen_notes.h"
#include "chooser/console/console.h"
#include "chooser/report/analysis.h"
#include "chooser/report/grid_output.h"
#include "chooser/report/json_report.h"
#include "chooser/report/load_points.h"
#include "chooser/report/plot.h"
#include "chooser/report/text_layout.h"
#include "chooser/report/text_report.h"
#include "chooser/screens/run_chooser.h"
#include "output/output_error.h"
#include "output/output_set.h"
#include "spatial/grid.h"
#include "text/terminal_text.h"

namespace chooser::cli {

using knowledge::Rule;
using screens::QuestionNotes;
using screens::run_chooser_with_notes;

namespace {

// A message for the terminal: the names it quotes with their control
// characters and stray bytes escaped.
int fail(std::ostream& err, const std::string& message) {
  err << "chooser: " << text::terminal_text(message) << '\n';
  return 1;
}

// The grid and the plot the options ask for, after the report if any.
int grid_and_plot(const Options& o, const report::Analysis& a, const report::Report& r,
                  const std::string& shown, std::ostream& err) {
  // A report with neither grid nor plot asked ends here, successfully.
  if (o.grid_method.empty() && !o.plot) return 0;
  spatial::Method method;
  if (!o.grid_method.empty()) {
    // Dereferenced without a test: the command line accepts only names from the list it was given,
    // which main fills from spatial::methods(). Options filled in another way must keep to those
    // names.
    method = spatial::find_method(o.grid_method)->method;
  } else {
    // Without --grid the plot shows the surface of the method the rules
    // recommend; inverse distance when they recommend none.
    const Rule* rule = r.reasoning.finding.rule;
    method = rule ? report::method_of(rule->recommendation) : spatial::Method::inverse_distance;
  }
  const double cell = o.cell.value_or(report::default_cell(a.census));
  // Written as !(cell > 0) rather than cell <= 0 so that a NaN is caught as well.
  if (!(cell > 0)) return fail(err, shown + ": the points span no area; give the cell with --cell");

  spatial::Grid grid;
  try {
    grid = spatial::make_grid(method, a.file.points, cell, a.settings);
  } catch (const std::invalid_argument& e) {
    return fail(err, shown + ": no grid of cell " + report::number(cell, 6) + ": " + e.what());
  }
  const spatial::MethodInfo& info = spatial::method_info(method);
  // The grid and the plot are one set: both replaced, or neither.
  std::vector<std::string> notes;
  try {
    // Both files are gathered in the set before commit puts them in place. A return or an
    // exception before that, such as a failed plot after a finished grid, leaves the old files as
    // they were.
    output::OutputSet set;
    if (!o.grid_output.empty()) report::add_grid_file(set, grid, o.grid_output);
    if (o.plot) {
      report::PlotOutcome plot = report::draw_plot(
          a.file.points, grid, {shown + ": " + std::string(info.title), o.plot_output}, set);
      if (!plot.problem.empty()) return fail(err, plot.problem);
      notes = std::move(plot.notes);
    }
    set.commit();
  } catch (const output::OutputError& e) {
    return fail(err, e.what());
  }
  for (const std::string& note : notes)
    err << "chooser: gnuplot: " << text::terminal_text(note) << '\n';
  // Said only after the commit, so that a "wrote" line never names a file that was not put in
  // place.
  if (!o.grid_output.empty()) {
    err << "chooser: wrote " << text::terminal_text(o.grid_output) << ": " << info.title << ", "
        << grid.nx << " by " << grid.ny << " cells of " << report::number(cell, 6) << '\n';
  }
  if (!o.plot_output.empty())
    err << "chooser: wrote " << text::terminal_text(o.plot_output) << '\n';
  return 0;
}

}  // namespace

int run_with_data(const Options& o, std::ostream& out, std::ostream& err) {
  auto loaded = report::load_points(o.file);
  if (auto* problem = std::get_if<std::string>(&loaded)) return fail(err, *problem);
  const std::string shown = o.file == "-" ? std::string("standard input") : o.file;
  // The points move into the analysis, from which the grid and the plot take them later; loaded
  // must not be read after this.
  const report::Analysis analysis =
      report::analyse(std::move(std::get<spatial::PointFile>(loaded)));
  // Not const, as report mode still adds the cross-validation.
  report::Report r = report::make_report(analysis, shown, o.reserve);

  if (o.mode == RunMode::consultation_with_data) {
    const QuestionNotes notes = screen_notes(r.answers);
    return console::run_on_terminal(
        [&notes](console::Console& c) { run_chooser_with_notes(c, notes); });
  }
  if (o.mode == RunMode::report) {
    // Computed only here, since neither the consultation nor the grid and plot use it.
    r.cross_validation = report::cross_validation_part(
        analysis, o.folds == FoldKind::loo ? spatial::Folds::loo : spatial::Folds::blocks);
    if (o.json) {
      report::write_json_report(out, r);
    } else {
      report::write_text_report(out, r);
    }
    // Output may sit in the stream's buffer, so an error such as a full device can show only at
    // the flush; testing out before it could miss the failure. Returning here also means that no
    // grid or plot file is touched after a failed report.
    out.flush();
    if (!out) return fail(err, "cannot write the report");
  }
  return grid_and_plot(o, analysis, r, shown, err);
}

}  // namespace chooser::cli
