// The burial-history diagram as gnuplot input: the data files of a
// BurialDiagram and the script that draws them, to SVG and PNG files or to
// a window.
#pragma once

#include <filesystem>
#include <string>

#include "output/scratch_directory.h"
#include "well/study/diagram_data.h"

namespace well::study {

// Writes the diagram's data files into `dir` (gnuplot's own format: blocks
// of lines separated by blank lines). Throws output::OutputError when it
// cannot.
void write_diagram_data(const BurialDiagram& diagram, output::ScratchDirectory& dir);

// Where the script draws. gnuplot opens no file by name: the pictures go to
// descriptors that the program running it hands over, open on files it
// made itself.
struct DiagramTarget {
  bool screen = false;  // a window (qt, wxt or x11), kept open
  bool svg = false;     // else these, to the descriptors below
  bool png = false;
};
inline constexpr int svg_descriptor = 3;
inline constexpr int png_descriptor = 4;

// Writes the gnuplot commands that draw the diagram from the data files
// into the directory of the data files. gnuplot runs in that directory:
// the script names them by their own names, never by a path.
void write_diagram_script(const BurialDiagram& diagram, output::ScratchDirectory& dir);

// The script that sets each output of the target in turn and draws the
// diagram into it. Drawing to a window when gnuplot has no window terminal
// ends gnuplot with status 3.
std::string diagram_script(const DiagramTarget& target);

inline constexpr int no_window_terminal_status = 3;

}  // namespace well::study
