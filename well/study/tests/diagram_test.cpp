// The burial-history diagram: isotherms where the regimes put them, window
// bands between the depths where the maturity reaches their bounds, and the
// pictures gnuplot draws from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "well/study/burial_plot.h"
#include "well/study/diagram_data.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

namespace fs = std::filesystem;

std::vector<HorizonMaturity> maturities(const WellResult& model, RoLaw law) {
  std::vector<HorizonMaturity> out;
  for (const HorizonPath& h : model.horizons) out.push_back(horizon_maturity(h.path, law));
  return out;
}

TEST(Diagram, IsothermsLieWhereEachRegimesGradientPutsThem) {
  // Regimes: 20 C + 30 C/km before 80 Ma, 15 C + 27 C/km after.
  // From the model's columns, and from the horizons alone.
  for (const bool columns : {true, false}) {
    const WellFile file = testing::parse_well(testing::gradient_well);
    ModelOptions options;
    options.columns = columns;
    const WellResult model = model_well(file, options);
    const auto maturity = maturities(model, RoLaw::waples_1980);
    const BurialDiagram d = burial_diagram(file, model, maturity, Measure::ro_easy_pct);
    ASSERT_FALSE(d.isotherms.empty());
    EXPECT_EQ(d.isotherm_step_c, 20.0);  // the hottest point passes 100 C
    std::size_t checked = 0;
    for (const Isoline& line : d.isotherms) {
      for (const TimeDepth& p : line.points) {
        if (std::isnan(p.depth_km) || std::abs(p.time_ma - 80.0) < 1e-6) continue;
        const double expected =
            p.time_ma > 80.0 ? (line.level - 20.0) / 30.0 : (line.level - 15.0) / 27.0;
        EXPECT_NEAR(p.depth_km, expected, 1e-9)
            << line.level << " C at " << p.time_ma << " Ma, columns " << columns;
        ++checked;
      }
    }
    EXPECT_GT(checked, 100u);
    // At 160 Ma only the base of the oldest unit has been laid down: the
    // isotherms above it run from the surface temperature.
    const auto at_160 = [&](double level) {
      for (const Isoline& line : d.isotherms)
        if (line.level == level)
          for (const TimeDepth& p : line.points)
            if (std::abs(p.time_ma - 160.0) < 1e-9) return p.depth_km;
      return std::nan("");
    };
    EXPECT_NEAR(at_160(40.0), 20.0 / 30.0, 1e-9);
    EXPECT_EQ(at_160(20.0), 0.0);  // the surface temperature itself
  }
}

TEST(Diagram, IsothermStepIsTenUpToAHundredDegreesThenTwenty) {
  EXPECT_EQ(isotherm_step(60), 10.0);
  EXPECT_EQ(isotherm_step(100), 10.0);
  EXPECT_EQ(isotherm_step(100.5), 20.0);
}

// Two horizons today, at 1 and 3 km, with the given %Ro (and TTI): where
// the oil and gas windows lie between them.
struct BandCase {
  double ro_top, ro_base;
  double oil_top, oil_bottom;  // km, NaN: no window
  double gas_top, gas_bottom;
};

TEST(Diagram, WindowsRunFromTheDepthOfTheirLowerBoundToThatOfTheUpper) {
  const double none = std::nan("");
  const std::vector<BandCase> cases = {
      // 0.55 reached a quarter of the way down; 1.3 never: down to the base.
      {0.4, 1.0, 1.5, 3.0, none, none},
      // Oil from 0.55 to 1.3 at 1.5 and 2.5 km; gas from 2.5 km to the base.
      {0.4, 1.6, 1.25, 2.5, 2.5, 3.0},
      // Both horizons beyond 1.3: the oil window has closed above them.
      {1.4, 1.8, 1.0, 1.0, 1.0, 3.0},
      // Immature throughout: no window.
      {0.3, 0.5, none, none, none, none},
  };
  for (const BandCase& c : cases) {
    WellResult model;
    std::vector<HorizonMaturity> maturity(2);
    const double depth[2] = {1.0, 3.0};
    const double ro[2] = {c.ro_top, c.ro_base};
    for (int h = 0; h < 2; ++h) {
      model.horizons.push_back(
          {"H" + std::to_string(h), depth[h], {{10.0, 20.0}, {0.0, 50.0}}, {depth[h], depth[h]}});
      maturity[h].points = {{0.0F, ro[h], ro[h]}, {0.0F, ro[h], ro[h]}};
    }
    const BurialDiagram d = burial_diagram(WellFile{}, model, maturity, Measure::ro_easy_pct);
    ASSERT_EQ(d.oil_window.size(), 2u);
    const auto same = [](double got, double want) {
      return std::isnan(want) ? std::isnan(got) : std::abs(got - want) < 1e-12;
    };
    for (const BandSlice& s : d.oil_window) {
      EXPECT_TRUE(same(s.top_km, c.oil_top)) << c.ro_top << "-" << c.ro_base << ": " << s.top_km;
      EXPECT_TRUE(same(s.bottom_km, c.oil_bottom)) << c.ro_top << ": " << s.bottom_km;
    }
    for (const BandSlice& s : d.gas_window) {
      EXPECT_TRUE(same(s.top_km, c.gas_top)) << c.ro_top << "-" << c.ro_base << ": " << s.top_km;
      EXPECT_TRUE(same(s.bottom_km, c.gas_bottom)) << c.ro_top << ": " << s.bottom_km;
    }
  }
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlotFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v gnuplot >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "gnuplot is not installed (Debian: gnuplot-nox); the diagram is not drawn";
    std::string pattern = (fs::temp_directory_path() / "well-plot-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }
  BurialDiagram diagram(Measure shading) const {
    const WellFile file = testing::parse_well(std::string(testing::gradient_well) +
                                              "ro 2000 0.6\ntemperature 3000 96\n");
    const WellResult model = model_well(file, {});
    return burial_diagram(file, model, maturities(model, RoLaw::waples_1980), shading);
  }
  fs::path dir;
};

TEST_F(PlotFiles, SvgAndPngAreWrittenWholeWithTheDiagramsTexts) {
  struct Case {
    Measure shading;
    const char* oil;
    const char* gas;
  };
  for (const Case c :
       {Case{Measure::ro_easy_pct, "oil window (%Ro 0.55-1.3)", "gas window (%Ro 1.3-2)"},
        Case{Measure::tti, "oil window (TTI 15-160)", "gas window (TTI 160-1500)"}}) {
    const PlotOutcome outcome = plot_burial_diagram(diagram(c.shading), {false, dir, "gnuplot"});
    ASSERT_FALSE(outcome.error) << *outcome.error;
    ASSERT_EQ(outcome.written.size(), 2u);
    const std::string svg = read_text(dir / "burial-history.svg");
    const std::string png = read_text(dir / "burial-history.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    for (const char* text :
         {"Study test well", "Time (Ma)", "Depth (km)", c.oil, c.gas, "isotherms every 20 °C",
          "erosion", "hiatus", "Lower-Shale", "%Ro today", "Temperature today (°C)", "measured"})
      EXPECT_NE(svg.find(text), std::string::npos) << "SVG lacks: " << text;
    // Nothing but the two pictures is left in the directory.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u);
  }
  if (std::system("command -v python3 >/dev/null 2>&1") == 0) {
    const std::string check =
        "python3 -c 'import sys, xml.dom.minidom; "
        "xml.dom.minidom.parse(sys.argv[1])' " +
        (dir / "burial-history.svg").string();
    EXPECT_EQ(std::system(check.c_str()), 0) << "the SVG is not well-formed XML";
  }
}

TEST_F(PlotFiles, AMissingGnuplotIsNamedAndLeavesNoFile) {
  const PlotOutcome outcome =
      plot_burial_diagram(diagram(Measure::ro_easy_pct), {false, dir, "no-such-gnuplot"});
  ASSERT_TRUE(outcome.error);
  EXPECT_NE(outcome.error->find("no-such-gnuplot not found"), std::string::npos) << *outcome.error;
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace well::study
