// The pictures of the ensembles: the tornado chart's bars (their order,
// labels and missing halves), the corner plot's histograms and thinning,
// the band's data, their gnuplot commands, and the pictures gnuplot draws
// from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/study/band_picture.h"
#include "well/study/kept_draws.h"
#include "well/study/posterior_pairs.h"
#include "well/study/tests/study_wells.h"
#include "well/study/tornado_chart.h"

namespace well::study {
namespace {

namespace fs = std::filesystem;
using Kind = StudyParameter::Kind;

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// Every text is in the script.
void expect_contains(const std::string& script, const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    EXPECT_NE(script.find(text), std::string::npos) << "the script lacks: " << text << "\n"
                                                    << script;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Two horizons; the deepest, "base Deep", carries the swings: today's
// Easy%Ro and the time of Easy%Ro 0.55 of each parameter at its P10 and
// P90, the others at P50 (0.72 and 55 Ma).
struct SwingOf {
  StudyParameter parameter;
  double low, high;              // the parameter's P10 and P90
  double ro_low, ro_high;        // today's Easy%Ro there
  double onset_low, onset_high;  // the time of Easy%Ro 0.55 there
};

Tornado made_tornado(const std::vector<SwingOf>& swings, double base_ro, double base_onset) {
  Tornado t;
  t.layout.horizons = {"Top", "base Deep"};
  const auto thresholds = window_thresholds();
  t.layout.thresholds.assign(thresholds.begin(), thresholds.end());
  std::size_t onset = 0;
  while (!(t.layout.thresholds[onset].measure == Measure::ro_easy_pct &&
           t.layout.thresholds[onset].value == 0.55))
    ++onset;
  const std::size_t deep = t.layout.per_horizon();
  const auto row = [&](double ro, double time) {
    std::vector<double> r(t.layout.size(), 1.0);
    r[deep] = ro;
    r[deep + 2 + onset] = time;
    return r;
  };
  t.at_base = row(base_ro, base_onset);
  for (const SwingOf& s : swings)
    t.swings.push_back({s.parameter, s.low, 0.5 * (s.low + s.high), s.high,
                        row(s.ro_low, s.onset_low), row(s.ro_high, s.onset_high)});
  return t;
}

const std::vector<SwingOf> three_swings = {
    // Ro width 0.30, onset width 30.
    {{Kind::gradient, 0}, 0.8, 1.2, 0.60, 0.90, 40, 70},
    // Ro width 0.08; the onset not reached at P10: the half to 65 Ma, 10 wide.
    {{Kind::erosion, 1}, 100, 900, 0.70, 0.78, none, 65},
    // Ro width 0.15, onset width 8.
    {{Kind::surface, 0}, 5, 15, 0.65, 0.80, 50, 58},
};

const std::string gradient_label = "gradient factor (P10 0.8, P90 1.2)";
const std::string erosion_label = "thickness of erosion 1 (P10 100, P90 900 m)";
const std::string surface_label = "surface temperature (P10 5, P90 15 C)";

TEST(TornadoChart, BarsAreSortedByTheirWidthWidestFirstInEachPanel) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const TornadoChart chart = tornado_chart(made_tornado(three_swings, 0.72, 55), file);
  EXPECT_EQ(chart.horizon, "base Deep");
  ASSERT_EQ(chart.panels.size(), 2u);
  const auto labels = [](const TornadoPanel& panel) {
    std::vector<std::string> out;
    for (const TornadoBar& bar : panel.bars) out.push_back(bar.label);
    return out;
  };
  EXPECT_EQ(labels(chart.panels[0]),
            (std::vector<std::string>{gradient_label, surface_label, erosion_label}));
  // A bar with a half missing is ranked by the half it has.
  EXPECT_EQ(labels(chart.panels[1]),
            (std::vector<std::string>{gradient_label, erosion_label, surface_label}));
  EXPECT_FALSE(chart.panels[0].missing);
  EXPECT_TRUE(chart.panels[1].missing);
  EXPECT_FALSE(chart.panels[0].time);
  EXPECT_TRUE(chart.panels[1].time);
}

TEST(TornadoChart, AWidthIsTheWholeBarOrTheHalfThatIsDrawn) {
  struct Case {
    double low, high, base, width;
  };
  for (const Case c : {Case{0.6, 0.9, 0.7, 0.3}, Case{0.9, 0.6, 0.7, 0.3}, Case{none, 65, 55, 10},
                       Case{40, none, 55, 15}, Case{none, none, 55, -1}, Case{40, 70, none, -1},
                       Case{55, 55, 55, 0}}) {
    EXPECT_DOUBLE_EQ(bar_width({"", c.low, c.high}, c.base), c.width)
        << c.low << " " << c.high << " around " << c.base;
  }
}

TEST(TornadoChart, DataGiveEachHalfFromTheBaseAndNaNWhereMissing) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const TornadoChart chart = tornado_chart(made_tornado(three_swings, 0.72, 55), file);
  // The widest bar on top: y 2, 1, 0.
  EXPECT_EQ(tornado_data(chart.panels[1]),
            "2 40 55 55 70\n"
            "1 NaN NaN 55 65\n"
            "0 50 55 55 58\n");
  // The ends' values beside them; on a time axis the older lie left.
  EXPECT_EQ(tornado_labels(chart.panels[1], true), "70 2 \"70\"\n65 1 \"65\"\n58 0 \"58\"\n");
  EXPECT_EQ(tornado_labels(chart.panels[1], false), "40 2 \"40\"\n50 0 \"50\"\n");
  EXPECT_EQ(tornado_labels(chart.panels[0], true),
            "0.6 2 \"0.6\"\n0.65 1 \"0.65\"\n0.7 0 \"0.7\"\n");
  // With the base itself not reached, no half is drawn, and no value.
  const TornadoChart unreached = tornado_chart(made_tornado(three_swings, 0.72, none), file);
  EXPECT_TRUE(unreached.panels[1].missing);
  EXPECT_EQ(tornado_data(unreached.panels[1]),
            "2 NaN NaN NaN NaN\n1 NaN NaN NaN NaN\n0 NaN NaN NaN NaN\n");
  EXPECT_EQ(tornado_labels(unreached.panels[1], true), "");
  EXPECT_EQ(tornado_labels(unreached.panels[1], false), "");
}

TEST(TornadoChart, ScriptNamesTheHorizonTheAxesTheBarsAndWhyAHalfIsMissing) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const std::string s = tornado_script(tornado_chart(made_tornado(three_swings, 0.72, 55), file));
  expect_contains(
      s, {"'Study test well: one parameter at a time, from its P10 to its P90'",
          "the deepest horizon, base Deep (the base of the oldest unit)", "'Easy%Ro today (%)'",
          "'Time it reached Easy%Ro 0.55, the onset of early oil (Ma)'", "'parameter at its P10'",
          "'parameter at its P90'", "'every parameter at its P50: 0.72'",
          "'every parameter at its P50: 55'",
          "title 'a half missing: Easy%Ro 0.55 not reached at that value'"});
  // The bars' labels from the top down in each panel: y 2, 1, 0.
  EXPECT_NE(s.find("set ytics ('" + gradient_label + "' 2, '" + surface_label + "' 1, '" +
                   erosion_label + "' 0)"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("set ytics ('" + gradient_label + "' 2, '" + erosion_label + "' 1, '" +
                   surface_label + "' 0)"),
            std::string::npos)
      << s;
  // The Easy%Ro panel misses nothing and says nothing of it; time runs
  // to the present on the right (the older time first in the range).
  EXPECT_EQ(count_of(s, "a half missing"), 1u);
  EXPECT_NE(s.find("set xrange [73.6:"), std::string::npos) << s;
  EXPECT_EQ(count_of(s, "set arrow 1 from 55, graph 0 to 55, graph 1"), 1u) << s;
}

TEST(KeptDraws, PicksAreSpreadEvenlyAndAllWhenFewer) {
  EXPECT_EQ(even_picks(10, 3), (std::vector<std::size_t>{0, 3, 6}));
  EXPECT_EQ(even_picks(3, 10), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(even_picks(0, 5), std::vector<std::size_t>{});
  const std::vector<std::size_t> many = even_picks(12001, 5000);
  ASSERT_EQ(many.size(), 5000u);
  for (std::size_t k = 1; k < many.size(); ++k) {
    EXPECT_GE(many[k] - many[k - 1], 2u);
    EXPECT_LE(many[k] - many[k - 1], 3u);
  }
  EXPECT_LT(many.back(), 12001u);
}

// A chain of 2 walkers, 4 steps and 2 dimensions, position (step, walker)
// = (10 s + w, -s); the first 2 steps burnt in.
PosteriorResult made_posterior() {
  PosteriorResult r;
  r.parameters = {{Kind::erosion, 1}, {Kind::gradient, 0}};
  r.chain.walkers = 2;
  r.chain.steps = 4;
  r.chain.dims = 2;
  for (int s = 0; s < 4; ++s)
    for (int w = 0; w < 2; ++w) {
      r.chain.position.push_back(10.0 * s + w);
      r.chain.position.push_back(-s);
    }
  r.burn_in = 2;
  for (const StudyParameter& p : r.parameters) {
    ParameterPosterior posterior;
    posterior.parameter = p;
    posterior.p10 = 1;
    posterior.p50 = 2;
    posterior.p90 = 3;
    r.posteriors.push_back(posterior);
  }
  return r;
}

TEST(KeptDraws, PositionsOfTheKeptStatesStepByStepWalkerByWalker) {
  const PosteriorResult r = made_posterior();
  EXPECT_EQ(kept_states(r.chain, r.burn_in), 4u);
  const std::vector<std::size_t> picks{0, 1, 3};
  EXPECT_EQ(kept_positions(r.chain, r.burn_in, picks),
            (std::vector<double>{20, -2, 21, -2, 31, -3}));
}

TEST(PosteriorPairs, BinsAreTheOversmoothedNumberOfTerrellAndScott) {
  // ceil((2 n)^(1/3)).
  struct Case {
    std::size_t draws, bins;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{4, 2}, Case{5, 3}, Case{100, 6}, Case{500, 10},
                       Case{4000, 20}, Case{4001, 21}, Case{5000, 22}, Case{1000000, 126}})
    EXPECT_EQ(histogram_bins(c.draws), c.bins) << c.draws;
}

TEST(PosteriorPairs, HistogramsHoldEveryDrawTheGreatestInTheLastBin) {
  std::vector<double> draws;
  for (int k = 15; k >= 0; --k) draws.push_back(k);  // 16 draws: 4 bins 3.75 wide
  const Histogram h = histogram(draws);
  ASSERT_EQ(h.counts.size(), 4u);
  EXPECT_DOUBLE_EQ(h.low, 0);
  EXPECT_DOUBLE_EQ(h.width, 3.75);
  EXPECT_EQ(h.counts, (std::vector<std::size_t>{4, 4, 4, 4}));
  // A draw on an edge is the bin's to the right of it.
  EXPECT_EQ(histogram({0, 1, 5, 10}).counts, (std::vector<std::size_t>{2, 2}));
  // One value: one bin around it.
  const Histogram single = histogram({2.5, 2.5, 2.5});
  EXPECT_EQ(single.counts, std::vector<std::size_t>{3});
  EXPECT_DOUBLE_EQ(single.low + 0.5 * single.width, 2.5);
}

TEST(PosteriorPairs, TheCornerHasAHistogramPerParameterAndAScatterPerPair) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const PairsPlot plot = posterior_pairs(made_posterior(), file);
  ASSERT_EQ(plot.axes.size(), 2u);
  EXPECT_EQ(plot.axes[0].label, "thickness of erosion 1 (m)");
  EXPECT_EQ(plot.axes[1].label, "gradient factor");
  std::size_t in_histogram = 0;
  for (const std::size_t c : plot.axes[0].histogram.counts) in_histogram += c;
  EXPECT_EQ(in_histogram, 4u);  // the kept draws only
  EXPECT_EQ(pairs_data(plot), "20 -2\n21 -2\n30 -3\n31 -3\n");
  const std::string s = pairs_script(plot);
  EXPECT_EQ(count_of(s, "\nplot "), 3u);  // two histograms, one scatter
  const std::string subtitle =
      "'4 kept draws (2 walkers x 2 steps after a burn-in of 2), P10, P50 and P90 marked; 4 of "
      "them in each scatter'";
  expect_contains(s, {"'Study test well: the posterior of the parameters'", subtitle,
                      "'histogram-1.dat'", "'histogram-2.dat'", "'pairs.dat' using 1:2",
                      "'P10 1, P50 2, P90 3'", "set xlabel 'thickness of erosion 1 (m)'",
                      "set xlabel 'gradient factor'", "set ylabel 'gradient factor'",
                      // Tics 1, 2 or 5 times a power of ten, about five on an
                      // axis: 20 to 31 by 2, -3 to -2 by 0.2.
                      "set xtics 2 font", "set ytics 0.2 font"});
}

TEST(BandPicture, DataLeaveOutTimesWhereFewerThanHalfTheModelsHaveTheHorizon) {
  HistoryBand band;
  band.times_ma = {20, 10, 0};
  band.states = 4;
  HorizonBand top{"Top", {{1, 2, 3}, {1.5, 2.5, 3.5}, {2, 3, 4}}, {}, {0.25, 0.5, 1}};
  top.temperature_c = top.depth_km;
  HorizonBand base{"base Old", {{5, 6, 7}, {5.5, 6.5, 7.5}, {6, 7, 8}}, {}, {1, 1, 1}};
  base.temperature_c = {{50, 60, 70}, {55, 65, 75}, {60, 70, 80}};
  band.horizons = {top, base};
  EXPECT_EQ(band_depth_data(band),
            "10 2 2.5 3\n0 3 3.5 4\n"
            "\n\n"
            "20 5 5.5 6\n10 6 6.5 7\n0 7 7.5 8\n");
  EXPECT_EQ(band_temperature_data(band), "20 50 55 60\n10 60 65 70\n0 70 75 80\n");
  const std::string s = band_script(posterior_band_picture(band, "Study test well", 100));
  expect_contains(s, {"'Study test well: burial and temperature through time over the posterior'",
                      "'4 models, spread evenly over the 100 kept draws", "'Depth (km)'",
                      "'Temperature (°C)'", "'Time (Ma)'", "'base Old: P10-P90'", "'base Old: P50'",
                      "set xrange [20:0]", "'band-depth.dat' index 0 using 1:2:4 with filledcurves",
                      "'' index 1 using 1:3 with lines", "set label 'Top' at 0, 3.5"});
}

// The pictures as gnuplot draws them: both files whole, with their texts,
// and nothing else left in the directory.
class EnsemblePictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox); nothing is drawn";
  }
  void expect_pictures(const PlotOutcome& outcome, const std::string& name,
                       const std::vector<std::string>& texts) const {
    ASSERT_FALSE(outcome.error) << *outcome.error;
    ASSERT_EQ(outcome.written.size(), 2u);
    const std::string png = read_whole_file(dir.path() / (name + ".png")).value_or("");
    const std::string svg = read_whole_file(dir.path() / (name + ".svg")).value_or("");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(png.ends_with(std::string("IEND\xAE\x42\x60\x82", 8))) << name << ".png";
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    for (const std::string& text : texts)
      EXPECT_NE(svg.find(text), std::string::npos) << name << ".svg lacks: " << text;
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2u);
  }
  ScratchDir dir{"well-ensemble-pictures"};
};

TEST_F(EnsemblePictureFiles, TheTornadoChartIsDrawnWhole) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const PlotOutcome outcome = plot_tornado(
      tornado_chart(made_tornado(three_swings, 0.72, 55), file), {false, dir.path(), "gnuplot"});
  expect_pictures(outcome, "tornado",
                  {"Easy%Ro today (%)", gradient_label, erosion_label, surface_label,
                   "parameter at its P10", "a half missing"});
}

// One parameter that does not swing (held, or without effect), and one
// whose onset is reached at neither end: bars without a value beside them.
TEST_F(EnsemblePictureFiles, ATornadoOfOneBarWithoutAnyValueIsDrawnWhole) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  for (const SwingOf& swing : {SwingOf{{Kind::gradient, 0}, 1, 1, 0.72, 0.72, 55, 55},
                               SwingOf{{Kind::gradient, 0}, 0.8, 1.2, 0.5, 0.6, none, none}}) {
    const PlotOutcome outcome = plot_tornado(tornado_chart(made_tornado({swing}, 0.72, 55), file),
                                             {false, dir.path(), "gnuplot"});
    expect_pictures(outcome, "tornado", {"gradient factor (P10 "});
  }
}

TEST_F(EnsemblePictureFiles, TheCornerIsDrawnWhole) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const PlotOutcome outcome =
      plot_posterior_pairs(posterior_pairs(made_posterior(), file), {false, dir.path(), "gnuplot"});
  expect_pictures(outcome, "posterior-pairs",
                  {"the posterior of the parameters", "thickness of erosion 1 (m)",
                   "gradient factor", "P10 1, P50 2, P90 3"});
}

TEST_F(EnsemblePictureFiles, TheBandIsDrawnWhole) {
  HistoryBand band;
  band.times_ma = {20, 10, 0};
  band.states = 2;
  band.horizons = {{"Top",
                    {{0, 0, 0.5}, {0, 0, 0.6}, {0, 0, 0.7}},
                    {{10, 12, 20}, {10, 13, 21}, {10, 14, 22}},
                    {0, 1, 1}},
                   {"base Old",
                    {{0, 1, 2}, {0, 1.1, 2.2}, {0, 1.2, 2.4}},
                    {{10, 40, 70}, {10, 42, 74}, {10, 44, 78}},
                    {1, 1, 1}}};
  const PlotOutcome outcome = plot_history_band(posterior_band_picture(band, "Band well", 10),
                                                {false, dir.path(), "gnuplot"});
  expect_pictures(outcome, "posterior-band",
                  {"Band well: burial and temperature", "Depth (km)", "Temperature (°C)",
                   "base Old: P50", "Top"});
}

}  // namespace
}  // namespace well::study
