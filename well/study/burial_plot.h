// The burial-history diagram drawn by gnuplot: to a window, or to
// burial-history.svg and burial-history.png in a directory, files of the
// run's set of outputs (or of a set of their own, put in place when both
// are drawn).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "output/output_set.h"
#include "well/study/diagram_data.h"

namespace well::study {

inline constexpr const char* diagram_base_name = "burial-history";

struct PlotRequest {
  bool screen = false;  // a window; else files into dir
  std::filesystem::path dir = ".";
  std::string gnuplot = "gnuplot";     // the program, looked up in PATH
  output::OutputSet* files = nullptr;  // the set the pictures join; none: their own
};

struct PlotOutcome {
  std::vector<std::filesystem::path> written;  // the files made, when any
  std::optional<std::string> error;            // why nothing was drawn
  bool no_window = false;                      // a window was asked for and none could be opened
};

PlotOutcome plot_burial_diagram(const BurialDiagram& diagram, const PlotRequest& request);

// Whether a window can be opened at all: a display is named.
bool display_named();

}  // namespace well::study
