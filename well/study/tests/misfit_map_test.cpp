// The misfit map: the rises above the least on the grid of the sweep, the
// regions' levels, the parameters' names and units on its axes, and the
// pictures gnuplot draws from it.
#include "well/study/misfit_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

namespace fs = std::filesystem;

// Follows a misfit map from the sweep's text to the pictures. A text becomes a grid of points, a
// list of misfits is laid on it by the index of each point, and misfit_map turns the two into
// axes, levels, a least value and its place. The data and the script for gnuplot are then made
// from that map, and plot_misfit_map draws it into a scratch directory. The misfits are chosen so
// that the least and its place are known beforehand and the expected rises can be worked out by
// hand.
SweepSpec spec_of(const char* text) {
  return std::get<SweepSpec>(parse_sweep_spec(text));
}

// A bowl around (1.1, 200 m): misfit 2 + ((g - 1.1) / 0.1)^2 + ((e - 200)
// / 100)^2, and no number at one point.
std::vector<double> bowl(const SweepSpec& spec) {
  // The position in this vector is the index of the sweep point; misfit_map gets no other link
  // between a misfit and its parameters, so the order of the loop must stay that of sweep_point.
  std::vector<double> misfits;
  for (std::size_t i = 0; i < sweep_point_count(spec); ++i) {
    const SweepPoint p = sweep_point(spec, i);
    const double g = (p[0] - 1.1) / 0.1, e = (p[1] - 200) / 100;
    misfits.push_back(2 + g * g + e * e);
  }
  // Point 1 is the first gradient with the second erosion, 0.9 and 100 m in the specs used here.
  // It lies away from the least, so the best point stays known while the data must carry the gap.
  misfits[1] = std::nan("");
  return misfits;
}

const WellFile well = testing::parse_well(testing::gradient_well);

TEST(MisfitMap, TwoParametersMapTheRiseAboveTheLeastWithTheJointRegions) {
  const SweepSpec spec = spec_of("gradient=0.9:1.3:0.1,erosion:1=0:400:100");
  const auto map = misfit_map(well, spec, bowl(spec));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->axes.size(), 2u);
  EXPECT_EQ(map->axes[0].label, "gradient factor");
  EXPECT_EQ(map->axes[1].label, "thickness of erosion 1 (m)");
  // Each gradient has five erosions, 0 to 400 m, and both 1.1 and 200 m are third on their axes:
  // index 2 * 5 + 2 = 12 of 25.
  EXPECT_EQ(map->best, 2 * 5 + 2u);
  EXPECT_EQ(map->least, 2.0);
  EXPECT_EQ(map->best_text, "gradient 1.1, erosion:1 200 m");
  // Delta chi^2 of 2.30 and 5.99 for two parameters (Numerical Recipes
  // 3rd ed., 15.6.5): half of each.
  ASSERT_EQ(map->levels.size(), 2u);
  // With two parameters the rise that bounds a share p is -ln(1 - p): -ln 0.05 = 2.99573 for 95 %,
  // the number the script is searched for below.
  EXPECT_NEAR(map->levels[0].rise, 2.30 / 2, 0.003);
  EXPECT_NEAR(map->levels[1].rise, 5.99 / 2, 0.003);

  // A block per gradient, the erosion within it; the rise and its colour.
  const std::string data = misfit_map_data(*map);
  // At 0.9 and 0 m the misfit is 2 + 4 + 4 = 10, a rise of 8 above the least of 2, and the fourth
  // column is log10(1 + 8) = 0.954242509. At 200 m the rise is 4 and the column log10(5).
  EXPECT_TRUE(data.starts_with("0.9 0 8 0.954242509\n0.9 100 NaN NaN\n0.9 200 4 0.698970004\n"))
      << data.substr(0, 80);
  // The empty line ends the block of gradient 0.9, and the next block opens with gradient 1 at 0
  // m.
  EXPECT_NE(data.find("\n\n1 0 "), std::string::npos);
  EXPECT_NE(data.find("\n1.1 200 0 0\n"), std::string::npos);

  const std::string script = misfit_map_script(*map);
  // The script is searched for fragments and not compared whole, so other lines of it may change
  // without touching this test.
  for (const std::string& text :
       {std::string("set cntrparam levels discrete 1.14787"), std::string("set table $region1"),
        std::string("set cntrparam levels discrete 2.99573"), std::string("set table $region2"),
        std::string("set xlabel 'gradient factor'"),
        std::string("set ylabel 'thickness of erosion 1 (m)'"),
        std::string("title '68 % (Δ 1.15)'"), std::string("title '95 % (Δ 3.00)'"),
        std::string("'misfit.dat' using 1:2:4 with image"),
        std::string("title 'best: gradient 1.1, erosion:1 200 m (misfit 2)'"),
        std::string("$best << EOD\n1.1 200 \nEOD\n"),
        // Half a step beyond the ends, the cells centred on the values.
        std::string("set xrange [0.85:1.35]"), std::string("set yrange [-50:450]"),
        std::string("set palette defined (0 '#440154'"),
        std::string("Study test well: the misfit over the sweep")})
    EXPECT_NE(script.find(text), std::string::npos) << "the script lacks: " << text;
}

TEST(MisfitMap, OneParameterIsACurveWithTheRegionsAsLevelsAndAFixedOneIsNamed) {
  struct Case {
    const char* spec;
    std::string fixed;
  };
  // An axis from 300 to 300 has one value, so each spec has five points and the same five misfits
  // fit them all. Wherever the single-valued axis stands, it must leave the axes and turn up as
  // the fixed text.
  for (const Case& c : {Case{"surface@2=5:25:5", ""},
                        Case{"surface@2=5:25:5,erosion:1=300:300:100", "erosion:1 300 m"},
                        Case{"erosion:1=300:300:100,surface@2=5:25:5", "erosion:1 300 m"}}) {
    const SweepSpec spec = spec_of(c.spec);
    const std::vector<double> misfits = {9, 4, 7.5, std::nan(""), 30};
    const auto map = misfit_map(well, spec, misfits);
    ASSERT_TRUE(map) << c.spec;
    ASSERT_EQ(map->axes.size(), 1u) << c.spec;
    EXPECT_EQ(map->axes[0].label, "surface temperature of regime 2 (C)");
    EXPECT_EQ(map->fixed, c.fixed);
    EXPECT_EQ(map->least, 4.0);
    // Delta chi^2 of 1.00 and 3.84 for one parameter: 0.5 and 1.92.
    EXPECT_NEAR(map->levels[0].rise, 0.5, 1e-9);
    EXPECT_NEAR(map->levels[1].rise, 3.84 / 2, 0.003);
    // The least is 4 at 10 C, so the misfits 9, 7.5 and 30 become rises of 5, 3.5 and 26. With one
    // axis there is no colour column and no empty line between blocks.
    EXPECT_EQ(misfit_map_data(*map), "5 5\n10 0\n15 3.5\n20 NaN\n25 26\n");
    const std::string script = misfit_map_script(*map);
    for (const std::string& text :
         {std::string("title '68 % (Δ 0.50)'"), std::string("title '95 % (Δ 1.92)'"),
          std::string("0.5 with lines"), std::string("1.92072"),
          std::string("set xlabel 'surface temperature of regime 2 (C)'"),
          // Up to ten times the wider region's rise, 1.92.
          std::string("set yrange [0:20.1"), std::string("$best << EOD\n10 0\nEOD\n")})
      EXPECT_NE(script.find(text), std::string::npos) << c.spec << ": the script lacks: " << text;
    if (!c.fixed.empty()) {
      EXPECT_NE(script.find("the misfit over the sweep, erosion:1 300 m"), std::string::npos);
    }
  }
  // No misfit that is a number: no map.
  EXPECT_FALSE(misfit_map(well, spec_of("surface=5:6:1"), {std::nan(""), HUGE_VAL}));
}

TEST(MisfitMap, SvgAndPngAreWrittenWholeWithTheMapsTexts) {
  // The shell's command -v returns a non-zero status when it finds no such program; the test is
  // then skipped and does not fail.
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox); the map is not drawn";
  // The first spec draws a map over two axes, the second a curve over one, as the two take
  // different scripts.
  for (const char* text : {"gradient=0.9:1.3:0.05,erosion:1=0:400:50", "gradient=0.9:1.3:0.05"}) {
    const ScratchDir dir{"well-misfit-map"};
    SweepSpec spec = spec_of(text);
    std::vector<double> misfits;
    for (std::size_t i = 0; i < sweep_point_count(spec); ++i) {
      const SweepPoint p = sweep_point(spec, i);
      misfits.push_back(std::pow((p[0] - 1.1) / 0.05, 2) + std::pow((p[1] - 200) / 100, 2));
    }
    const auto map = misfit_map(well, spec, misfits);
    ASSERT_TRUE(map);
    const PlotOutcome outcome = plot_misfit_map(*map, {false, dir.path(), "gnuplot"});
    // The error is dereferenced only when the assertion fails, which is when it holds a text.
    ASSERT_FALSE(outcome.error) << *outcome.error;
    ASSERT_EQ(outcome.written.size(), 2u);
    const std::string png = dir.read("misfit-map.png");
    ASSERT_GT(png.size(), 8u);
    // These are the eight bytes that open every PNG file. The hex escape ends at the P, which is
    // no hex digit.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const std::string svg = dir.read("misfit-map.svg");
    // The closing tag stands at the end of an SVG, so finding it shows that the picture was not
    // cut short.
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    for (const char* wanted : {"Study test well: the misfit over the sweep", "gradient factor",
                               "68 % (Δ ", "95 % (Δ ", "best: gradient 1.1", "Δ misfit"})
      EXPECT_NE(svg.find(wanted), std::string::npos) << text << ": the SVG lacks: " << wanted;
    // The pictures are the two files allowed in the directory; a script, data or temporary file
    // left beside them would raise the count.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2u);
  }
}

// A program name that cannot be found takes the place of a missing gnuplot, so this runs whether
// or not gnuplot is installed. The map is dereferenced unchecked because the bowl has finite
// misfits and so gives one.
TEST(MisfitMap, AMissingGnuplotIsNamedAndLeavesNoFile) {
  const ScratchDir dir{"well-misfit-map"};
  const SweepSpec spec = spec_of("gradient=0.9:1.3:0.1,erosion:1=0:400:100");
  const PlotOutcome outcome =
      plot_misfit_map(*misfit_map(well, spec, bowl(spec)), {false, dir.path(), "no-such-gnuplot"});
  ASSERT_TRUE(outcome.error);
  EXPECT_NE(outcome.error->find("no-such-gnuplot not found"), std::string::npos) << *outcome.error;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace well::study
