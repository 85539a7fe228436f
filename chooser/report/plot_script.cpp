#include "chooser/report/plot_script.h"

#include <cctype>

#include "output/gnuplot_run.h"

namespace chooser::report {

PlotTerminal plot_terminal(const std::string& output) {
  const auto dot = output.find_last_of('.');
  std::string ext = dot == std::string::npos ? std::string() : output.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "svg") return PlotTerminal::svg;
  if (ext == "png") return PlotTerminal::png;
  return PlotTerminal::window;
}

std::string plot_script(PlotTerminal terminal) {
  std::string s = "set encoding utf8\n";
  switch (terminal) {
    case PlotTerminal::svg:
      s += "set terminal svg size 900,800 dynamic enhanced font 'Sans,12' background rgb 'white'\n";
      break;
    case PlotTerminal::png:
      s += "if (strstrt(GPVAL_TERMINALS, 'pngcairo') > 0) {\n"
           "  set terminal pngcairo size 1000,900 enhanced font 'Sans,12' background rgb 'white'\n"
           "} else {\n"
           "  set terminal png size 1000,900 background rgb 'white'\n"
           "}\n";
      break;
    case PlotTerminal::window:
      // The first window terminal this gnuplot has; the window stays when
      // gnuplot ends.
      s += "terms = ' ' . GPVAL_TERMINALS . ' '\n"
           "if (strstrt(terms, ' qt ') > 0) { set terminal qt size 900,800 enhanced persist } "
           "else {\n"
           "if (strstrt(terms, ' wxt ') > 0) { set terminal wxt size 900,800 enhanced persist } "
           "else {\n"
           "if (strstrt(terms, ' x11 ') > 0) { set terminal x11 size 900,800 enhanced persist } "
           "else {\n"
           "  print 'this gnuplot has no window terminal (qt, wxt or x11)'; exit status " +
           std::to_string(no_window_terminal_status) + " } } }\n";
      break;
  }
  // The title is a string value, never script text: whatever it holds
  // (quotes, newlines, markup) is shown as it is.
  s += "set title ARG1 noenhanced\n"
       "set size ratio -1\n"
       "set xlabel 'x'\n"
       "set ylabel 'y'\n"
       "set cblabel 'z'\n"
       "set palette rgbformulae 33,13,10\n"
       "set key outside bottom center horizontal\n"
       "set datafile missing 'NaN'\n"
       "set tics out nomirror\n";
  s += std::string("plot '") + surface_data_name +
       "' using 1:2:3 with image title 'gridded surface', \\\n     '" + points_data_name +
       "' using 1:2 with points pt 7 ps 0.35 lc rgb 'black' title 'points'\n";
  return s;
}

bool plot_ends_whole(std::string_view tail, PlotTerminal terminal) {
  switch (terminal) {
    case PlotTerminal::svg:
      return output::picture_ends_whole(tail, output::PictureFormat::svg);
    case PlotTerminal::png:
      return output::picture_ends_whole(tail, output::PictureFormat::png);
    case PlotTerminal::window:
      return true;
  }
  return false;
}

}  // namespace chooser::report
