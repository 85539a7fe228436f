/*
 * Puts a burial diagram's data and gnuplot commands into a scratch directory, then has
 * draw_pictures run gnuplot on them. An output error thrown while the directory is being filled
 * comes back as a failed PlotOutcome, not as an exception.
 */
#include "well/study/burial_plot.h"

#include <string>

#include "output/output_error.h"
#include "output/scratch_directory.h"
#include "well/study/diagram_script.h"

namespace well::study {

namespace {

constexpr PictureFrame frame{
    .base_name = diagram_base_name,
    .svg = "size 1200,750 dynamic enhanced font 'Sans,12' background rgb 'white'",
    .pngcairo = "size 1500,940 enhanced font 'Sans,12' background rgb 'white'",
    .png = "size 1500,940 enhanced background rgb 'white'",
    .window = "size 1200,750 persist",
};

}  // namespace

PlotOutcome plot_burial_diagram(const BurialDiagram& diagram, const PlotRequest& request,
                                std::string_view name_prefix) {
  const std::string name = std::string(name_prefix) + diagram_base_name;
  PictureFrame named = frame;
  // base_name is only a view into name, so name must live until draw_pictures returns. A prefix of
  // "fit-" gives fit-burial-history.
  named.base_name = name;
  try {
    output::ScratchDirectory scratch("burial-well-plot");
    write_diagram_data(diagram, scratch);
    write_diagram_script(diagram, scratch);
    return draw_pictures(scratch, named, request);
  } catch (const output::OutputError& e) {
    PlotOutcome outcome;
    outcome.failure = PlotFailure::output;
    outcome.error = e.what();
    return outcome;
  }
}

}  // namespace well::study
