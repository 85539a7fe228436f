// The pictures of a diagram, drawn by gnuplot in a scratch directory that
// holds the diagram's own commands (draw.gp) and data: in a window, or to
// NAME.svg and NAME.png in a directory, files of the run's set of outputs
// (or of a set of their own, put in place when every picture is drawn).
// gnuplot reads the data and the commands by their own names in that
// directory and writes the pictures through descriptors: no name of the
// user's enters its script.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/output_set.h"
#include "output/scratch_directory.h"

namespace well::study {

struct PlotRequest {
  bool screen = false;  // a window; else files into dir
  std::filesystem::path dir = ".";
  std::string gnuplot = "gnuplot";     // the program, looked up in PATH
  output::OutputSet* files = nullptr;  // the set the pictures join; none: their own
  bool svg = true;                     // the files drawn
  bool png = true;
};

// Why nothing was drawn.
enum class PlotFailure {
  none,
  no_gnuplot,   // not found in PATH
  not_started,  // found, but it could not be run
  stopped,      // by a signal
  no_window,    // a window was asked for, and gnuplot has no window terminal
  no_terminal,  // gnuplot has no terminal for SVG or PNG
  drawing,      // gnuplot ended with an error: what it said last in `said`
  incomplete,   // a picture was not written whole
  output,       // a file or the scratch directory could not be made
};

struct PlotOutcome {
  std::vector<std::filesystem::path> written;  // the files made, when any
  std::optional<std::string> error;            // why nothing was drawn
  PlotFailure failure = PlotFailure::none;
  std::string said;  // drawing: gnuplot's last message, when it said one
};

// Whether a window can be opened at all: a display is named.
bool display_named();

// How a diagram's pictures look: their name, and the options of each of
// gnuplot's terminals (size, font, background).
struct PictureFrame {
  std::string_view base_name;  // NAME.svg, NAME.png
  std::string_view svg;
  std::string_view pngcairo;  // PNG where gnuplot has cairo
  std::string_view png;       // else
  std::string_view window;    // qt, wxt or x11
};

// The diagram's commands in the scratch directory: loaded once for each
// picture, after its terminal is set.
inline constexpr const char* drawing_script_name = "draw.gp";

// Draws the diagram that `scratch` holds, as the request asks. Never
// throws: a file that cannot be made is an outcome's error too.
PlotOutcome draw_pictures(output::ScratchDirectory& scratch, const PictureFrame& frame,
                          const PlotRequest& request);

// A file of a diagram's scratch directory: its name there and its text.
struct ScratchText {
  std::string name;
  std::string text;
};

// Draws a diagram whose data and commands (drawing_script_name among them)
// are these texts, in a scratch directory of their own. Never throws.
PlotOutcome draw_texts(std::span<const ScratchText> texts, const PictureFrame& frame,
                       const PlotRequest& request);

}  // namespace well::study
