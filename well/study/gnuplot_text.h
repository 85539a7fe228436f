// Values as text in the gnuplot scripts and data files of the diagrams.
#pragma once

#include <string>

namespace well::study {

// A number as gnuplot reads it back, to nine significant digits.
std::string gnuplot_number(double value);

// A gnuplot string in single quotes, in which only a quote is special; a
// control character (a line end would end the command) is shown as \xNN.
std::string gnuplot_quoted(const std::string& text);

}  // namespace well::study
