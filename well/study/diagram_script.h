// The burial-history diagram as gnuplot input: the data files of a
// BurialDiagram and the commands that draw them (diagram_pictures.h sets
// each picture's terminal and loads them).
#pragma once

#include "output/scratch_directory.h"
#include "well/study/diagram_data.h"

namespace well::study {

// Writes the diagram's data files into `dir` (gnuplot's own format: blocks
// of lines separated by blank lines). Throws output::OutputError when it
// cannot.
void write_diagram_data(const BurialDiagram& diagram, output::ScratchDirectory& dir);

// Writes the gnuplot commands that draw the diagram from the data files
// (drawing_script_name) into the directory of the data files. gnuplot runs
// in that directory: the commands name them by their own names, never by
// a path.
void write_diagram_script(const BurialDiagram& diagram, output::ScratchDirectory& dir);

}  // namespace well::study
