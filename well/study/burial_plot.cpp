#include "well/study/burial_plot.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>

#include "output/gnuplot_run.h"
#include "output/output_error.h"
#include "output/scratch_directory.h"
#include "well/study/diagram_script.h"

namespace well::study {

namespace fs = std::filesystem;

namespace {

constexpr const char* script_name = "plot.gp";

// gnuplot's last message, without its place in the script; empty when it
// said nothing.
std::string last_message(const std::string& log) {
  const std::vector<std::string> messages = output::gnuplot_messages(log);
  return messages.empty() ? std::string() : messages.back();
}

// Why gnuplot drew nothing, in our words; nullopt when it drew.
std::optional<std::string> failure(const output::GnuplotEnd& end, const std::string& program) {
  using Kind = output::GnuplotEnd::Kind;
  switch (end.kind) {
    case Kind::not_found:
      return program + " not found; install it (Debian: apt install gnuplot-nox)";
    case Kind::not_started:
      return "cannot run " + program + ": " + std::strerror(end.number);
    case Kind::signalled:
      return program + " was stopped by signal " + std::to_string(end.number);
    case Kind::exited:
      break;
  }
  if (end.number == 0) return std::nullopt;
  const std::string said = last_message(end.log);
  return said.empty() ? std::string("gnuplot could not draw the diagram")
                      : "gnuplot could not draw it: " + said;
}

}  // namespace

bool display_named() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

PlotOutcome plot_burial_diagram(const BurialDiagram& diagram, const PlotRequest& request) {
  PlotOutcome outcome;
  try {
    // gnuplot reads the data and the script by their own names in a
    // directory of its own, and writes the pictures through descriptors:
    // no name of the user's enters its script.
    output::ScratchDirectory scratch("burial-well-plot");
    DiagramTarget target;
    target.screen = request.screen;
    target.svg = target.png = !request.screen;
    write_diagram_data(diagram, scratch);
    write_diagram_script(diagram, scratch);
    scratch.add(script_name, "the diagram's script") << diagram_script(target) << std::flush;
    output::GnuplotRun run{scratch.path(), script_name, {}, -1, scratch.add_for_child("log"), {},
                           request.gnuplot};

    if (request.screen) {
      const output::GnuplotEnd end = output::run_gnuplot(run);
      if (end.kind == output::GnuplotEnd::Kind::exited && end.number == no_window_terminal_status) {
        outcome.no_window = true;
        outcome.error = "gnuplot has no window terminal (qt, wxt or x11)";
      } else {
        outcome.error = failure(end, request.gnuplot);
      }
      return outcome;
    }

    // The pictures as new files of the set.
    const std::string base = diagram_base_name;
    const fs::path svg = request.dir / (base + ".svg");
    const fs::path png = request.dir / (base + ".png");
    std::optional<output::OutputSet> own;
    output::OutputSet& files = request.files != nullptr ? *request.files : own.emplace();
    const int svg_fd = files.add_for_child(svg);
    const int png_fd = files.add_for_child(png);
    run.descriptors = {{svg_fd, svg_descriptor}, {png_fd, png_descriptor}};
    const output::GnuplotEnd end = output::run_gnuplot(run);
    outcome.error = failure(end, request.gnuplot);
    if (outcome.error) return outcome;
    for (const auto& [fd, format, target] : {std::tuple{svg_fd, output::PictureFormat::svg, svg},
                                             std::tuple{png_fd, output::PictureFormat::png, png}}) {
      if (output::picture_ends_whole(output::read_tail(fd, 64), format)) continue;
      // Its messages then tell of the drawing, not of the failed writes.
      outcome.error = target.string() + ": gnuplot did not write the whole picture";
      return outcome;
    }
    if (own) own->commit();
    outcome.written = {svg, png};
  } catch (const output::OutputError& e) {
    outcome.error = e.what();
  }
  return outcome;
}

}  // namespace well::study
