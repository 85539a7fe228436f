// What gnuplot says, as our messages quote it, and whether the picture it
// wrote is whole: on gnuplot's own words, as it writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chooser/report/plot_script.h"
#include "output/gnuplot_run.h"

namespace chooser::report {
namespace {

using output::gnuplot_messages;

struct MessagesCase {
  const char* name;
  std::string log;
  std::vector<std::string> messages;
};

TEST(GnuplotMessages, TheMessagesWithoutTheirPlaceEchoOrCaret) {
  const MessagesCase cases[] = {
      {"a warning, then the error that stopped it",
       "\"plot.gp\" line 3: warning: Cannot find or open file \"surface.dat\"\n"
       "\"plot.gp\" line 3: No data in plot\n\n",
       {"warning: Cannot find or open file \"surface.dat\"", "No data in plot"}},
      {"the command echoed with a caret under the fault",
       "\nset terminal svgx\n             ^\n"
       "\"plot.gp\" line 1: unknown or ambiguous terminal type; type just 'set terminal' for a "
       "list\n\n",
       {"unknown or ambiguous terminal type; type just 'set terminal' for a list"}},
      {"a system error joined to its message",
       "\"plot.gp\" line 21: SVG_image: could not write to gnuplot output file.\n"
       "system error: File too large\n",
       {"SVG_image: could not write to gnuplot output file. (File too large)"}},
      {"what the script prints, with CR LF",
       "this gnuplot has no window terminal\r\n",
       {"this gnuplot has no window terminal"}},
      {"a quote in the place is no place", "\"plot.gp line 3: odd\n", {"\"plot.gp line 3: odd"}},
      {"nothing said", "", {}},
  };
  for (const MessagesCase& c : cases) {
    EXPECT_EQ(gnuplot_messages(c.log), c.messages) << c.name;
  }
}

struct EndCase {
  const char* name;
  std::string tail;
  PlotTerminal terminal;
  bool whole;
};

TEST(PlotEnds, AWholePictureEndsAsItsFormatSays) {
  const std::string png_end("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  const EndCase cases[] = {
      {"an SVG with blank lines after its end", "</g>\n</svg>\n\n", PlotTerminal::svg, true},
      {"an SVG cut short", "</g>\n</sv", PlotTerminal::svg, false},
      {"an empty SVG", "", PlotTerminal::svg, false},
      {"a PNG with its end chunk", "IDAT..." + png_end, PlotTerminal::png, true},
      {"a PNG cut in its end chunk", "IDAT..." + png_end.substr(0, 10), PlotTerminal::png, false},
      {"an SVG is no PNG", "</svg>\n", PlotTerminal::png, false},
      {"a window leaves no file", "", PlotTerminal::window, true},
  };
  for (const EndCase& c : cases) {
    EXPECT_EQ(plot_ends_whole(c.tail, c.terminal), c.whole) << c.name;
  }
}

}  // namespace
}  // namespace chooser::report
