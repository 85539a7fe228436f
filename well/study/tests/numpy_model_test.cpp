// The benchmark's NumPy model (bench/well_model_numpy.py, written from the
// papers) and the well model give the same burial, temperatures and
// Easy%Ro at every point of every horizon of the benchmark well: the
// side-by-side times the same work.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace well {
namespace {

// Runs the Python model as a child process, reads its dump into a flat list of records, then
// models the same well file here and compares the two. The records carry a horizon's index but are
// matched by position, so both sides must give horizons, and the points within them, in the same
// order. The number of points is compared first, which keeps the running index inside the list.
struct NumpyPoint {
  std::size_t horizon;
  double time_ma, depth_km, temperature_c, ro_easy_pct;
};

TEST(NumpyModel, AgreesWithTheWellModelAtEveryPointOfEveryHorizon) {
  if (std::system("/usr/bin/python3 -c 'import numpy' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "/usr/bin/python3 with numpy is missing (Debian: python3-numpy)";
  const std::string command = "/usr/bin/python3 " WELL_STUDY_BENCH_DIR
                              "/well_model_numpy.py --dump " WELL_STUDY_BENCH_DIR "/bench-well.txt";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<NumpyPoint> points;
  NumpyPoint p{};
  // Reading stops at the end of the output or at the first line without five numbers; points lost
  // that way show in the count checked below.
  while (std::fscanf(pipe, "%zu %lf %lf %lf %lf", &p.horizon, &p.time_ma, &p.depth_km,
                     &p.temperature_c, &p.ro_easy_pct) == 5)
    points.push_back(p);
  // pclose waits for the child and gives its exit status, so a script that failed is reported
  // before its numbers are compared.
  ASSERT_EQ(::pclose(pipe), 0);

  std::ifstream in(WELL_STUDY_BENCH_DIR "/bench-well.txt");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const WellFile well = std::get<WellFile>(parse_well_file(text));
  const WellResult model = model_well(well, {});
  std::size_t total = 0;
  for (const HorizonPath& h : model.horizons) total += h.path.size();
  ASSERT_EQ(points.size(), total);

  std::size_t at = 0;
  for (std::size_t h = 0; h < model.horizons.size(); ++h) {
    const HorizonPath& horizon = model.horizons[h];
    const HorizonMaturity maturity = horizon_maturity(horizon.path, RoLaw::waples_1980);
    // The index at runs on from one horizon to the next while i starts again at 0.
    for (std::size_t i = 0; i < horizon.path.size(); ++i, ++at) {
      const NumpyPoint& q = points[at];
      ASSERT_EQ(q.horizon, h);
      EXPECT_NEAR(q.time_ma, horizon.path[i].time_ma, 1e-9);
      EXPECT_NEAR(q.depth_km, horizon.depth_km[i], 1e-9) << horizon.name << " at " << q.time_ma;
      // The tolerances are absolute and widen along the calculation: 1e-9 for time and depth, 1e-7
      // C here, 1e-6 for %Ro.
      EXPECT_NEAR(q.temperature_c, horizon.path[i].temperature_c, 1e-7)
          << horizon.name << " at " << q.time_ma;
      EXPECT_NEAR(q.ro_easy_pct, maturity.points[i].ro_easy_pct, 1e-6)
          << horizon.name << " at " << q.time_ma;
    }
  }
}

}  // namespace
}  // namespace well
