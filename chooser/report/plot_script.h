// The gnuplot script of the plot, and what a whole picture ends with. No
// name of a file enters the script: it reads its data under fixed names in
// gnuplot's working directory, draws to gnuplot's standard output (or a
// window), and takes the title as its first argument.
#pragma once

#include <string>
#include <string_view>

namespace chooser::report {

// Where the plot goes, by the extension of its file.
enum class PlotTerminal { window, svg, png };

// .svg or .png (in any case); a window when there is no file.
PlotTerminal plot_terminal(const std::string& output);

// The files the script reads and is, in gnuplot's working directory.
inline constexpr const char* surface_data_name = "surface.dat";  // x y z, blocks by row
inline constexpr const char* points_data_name = "points.dat";    // x y z
inline constexpr const char* plot_script_name = "plot.gp";

// Ends gnuplot with this status when it has no window terminal.
inline constexpr int no_window_terminal_status = 3;

// The script, run as `gnuplot -c plot.gp TITLE`: a colour map of the
// surface under the points, the title as it is (no markup), an SVG or PNG
// picture on standard output or a window that stays when gnuplot ends.
std::string plot_script(PlotTerminal terminal);

// Whether the picture ends as a whole one does: an SVG with its closing
// tag, a PNG with its end chunk. `tail` is the end of the file.
bool plot_ends_whole(std::string_view tail, PlotTerminal terminal);

}  // namespace chooser::report
