#include "chooser/report/plot.h"

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

#include "chooser/report/plot_script.h"
#include "output/gnuplot_run.h"
#include "output/scratch_directory.h"

namespace chooser::report {
namespace {

void write_number(std::ostream& out, double v) {
  if (std::isfinite(v)) {
    out << v;
  } else {
    out << "NaN";
  }
}

void write_grid_data(std::ostream& out, const spatial::Grid& g) {
  out.precision(10);
  for (int r = 0; r < g.ny; ++r) {
    for (int c = 0; c < g.nx; ++c) {
      out << g.x0 + c * g.cell << ' ' << g.y0 + r * g.cell << ' ';
      write_number(out, g.at(c, r));
      out << '\n';
    }
    out << '\n';
  }
  out.flush();
}

void write_points_data(std::ostream& out, const spatial::Points& points) {
  out.precision(10);
  for (const spatial::Point& p : points) out << p.x << ' ' << p.y << ' ' << p.z << '\n';
  out.flush();
}

// What gnuplot said last, as the end of one of our messages.
std::string last_said(const std::string& log) {
  const std::string said = output::last_gnuplot_message(log);
  return said.empty() ? said : ": " + said;
}

PlotOutcome refused(std::string why) {
  return {std::move(why), {}};
}

}  // namespace

PlotOutcome draw_plot(const spatial::Points& points, const spatial::Grid& grid,
                      const PlotRequest& request, output::OutputSet& set) {
  const PlotTerminal terminal = plot_terminal(request.output);
  if (terminal == PlotTerminal::window && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    return refused(
        "no display for the plot window (DISPLAY is not set); draw it into a file with "
        "-o FILE.svg or -o FILE.png");
  // gnuplot reads fixed names in a directory of its own and writes to its
  // standard output: no name of the user's enters its script.
  output::ScratchDirectory scratch("chooser-plot");
  write_grid_data(scratch.add(surface_data_name, "the plot's data"), grid);
  write_points_data(scratch.add(points_data_name, "the plot's data"), points);
  scratch.add(plot_script_name, "the plot's script") << plot_script(terminal) << std::flush;
  const int messages = scratch.add_for_child("messages");
  const int picture = terminal == PlotTerminal::window ? -1 : set.add_for_child(request.output);

  const output::GnuplotEnd end = output::run_gnuplot(
      {scratch.path(), plot_script_name, {request.title}, picture, messages, {}});
  // gnuplot's messages are its own: they go to standard error, never into
  // a report on standard output.
  const std::string named = request.output.empty() ? std::string() : request.output + ": ";
  switch (end.kind) {
    case output::GnuplotEnd::Kind::not_found:
      return refused("gnuplot not found; install it (Debian: gnuplot-nox)");
    case output::GnuplotEnd::Kind::not_started:
      return refused(std::string("cannot start gnuplot: ") + std::strerror(end.number));
    case output::GnuplotEnd::Kind::signalled:
      return refused(named + "gnuplot could not draw the plot: it was ended by signal " +
                     std::to_string(end.number) + " (" + ::strsignal(end.number) + ")");
    case output::GnuplotEnd::Kind::exited:
      break;
  }
  if (end.number != 0)
    return refused(named + "gnuplot could not draw the plot" + last_said(end.log));
  if (picture >= 0 && !plot_ends_whole(output::read_tail(picture, 64), terminal))
    return refused(named + "gnuplot did not write the whole plot" + last_said(end.log));
  return {{}, output::gnuplot_messages(end.log)};
}

}  // namespace chooser::report
