// Easy%Ro against an independent implementation written from the paper in
// Python (data/easy_ro_reference.py: numerical time integration, no closed
// form), and the closed-form temperature integral against a fine numerical
// integration of the same kinetics.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_dir.h"
#include "well/maturity/easy_ro.h"
#include "well/maturity/horizon_maturity.h"

namespace well {
namespace {

// Checks the Easy%Ro of horizon_maturity along a set of temperature histories in two ways. One
// test writes each path to a CSV file, runs a Python script on it through the shell, parses the
// printed lines and compares %Ro and threshold crossing times. The other recomputes %Ro in-process
// by quadrature over each step and adds short, hot paths to the shared ones. Paths run from old to
// young, since times are ages in Ma, and results are matched to path points by index.
struct NamedPath {
  const char* name;
  std::vector<PathPoint> points;
};

// A path of n + 1 points from (start_ma, from_c) to (end_ma, to_c).
std::vector<PathPoint> ramp(double start_ma, double end_ma, double from_c, double to_c, int n) {
  std::vector<PathPoint> path;
  for (int k = 0; k <= n; ++k) {
    const double u = static_cast<double>(k) / n;
    path.push_back({start_ma + u * (end_ma - start_ma), from_c + u * (to_c - from_c)});
  }
  return path;
}

std::vector<NamedPath> reference_paths() {
  std::vector<NamedPath> paths;
  paths.push_back({"heating", ramp(150, 0, 15, 190, 15)});
  // The first ramp ends at 100 Ma and 170 C and the second starts at 90 Ma and 150 C, so the join
  // is itself a 10 Myr cooling step and no age occurs twice.
  auto cooling = ramp(200, 100, 20, 170, 5);
  for (const PathPoint& p : ramp(90, 0, 150, 40, 9)) cooling.push_back(p);
  paths.push_back({"cooling", cooling});
  paths.push_back({"isothermal", ramp(300, 0, 120, 120, 6)});
  paths.push_back({"figure_8", {{240, 20}, {220, 60}, {140, 140}, {100, 60}, {80, 60}, {0, 180}}});
  paths.push_back({"fast_heating", ramp(5, 0, 20, 270, 5)});    // 50 C/Myr
  paths.push_back({"slow_heating", ramp(400, 0, 10, 170, 8)});  // 0.4 C/Myr
  return paths;
}

// An absolute path, so the probe and the real run use the same interpreter whatever PATH holds.
constexpr const char* python = "/usr/bin/python3";

struct Reference {
  std::vector<double> ro;
  // Matched by position with the Easy%Ro crossings of horizon_maturity; an empty entry stands for
  // a threshold without a crossing time.
  std::vector<std::optional<double>> crossings;
};

// Runs the reference script on the path; nullopt when it cannot run.
std::optional<Reference> run_reference(const std::vector<PathPoint>& path,
                                       const std::vector<double>& thresholds) {
  const ScratchDir scratch("well-maturity");
  {
    // The enclosing block destroys the stream, which flushes and closes the file before the script
    // is started.
    std::ofstream file(scratch.path() / "path.csv");
    // Seventeen significant digits carry a double through text unchanged, so both implementations
    // start from the same path.
    file.precision(17);
    for (const PathPoint& p : path) file << p.time_ma << ',' << p.temperature_c << '\n';
  }
  std::string command = std::string(python) + " " + WELL_MATURITY_DATA + "/easy_ro_reference.py " +
                        (scratch.path() / "path.csv").string();
  for (double t : thresholds) command += " " + std::to_string(t);
  // Error output lands in the same file; the parser below passes over lines that start with
  // neither "ro" nor "crossing".
  command += " > " + (scratch.path() / "out.txt").string() + " 2>&1";
  const int status = std::system(command.c_str());
  // WEXITSTATUS has a meaning only after WIFEXITED holds, so the order of these tests matters.
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Reference reference;
  std::istringstream lines(scratch.read("out.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "ro") {
      double value = 0;
      words >> value;
      reference.ro.push_back(value);
    } else if (kind == "crossing") {
      double threshold = 0;
      double time = 0;
      words >> threshold;
      // The threshold is read only to step over it. A following word that is not a number fails
      // this read and leads to the empty entry.
      if (words >> time) {
        reference.crossings.emplace_back(time);
      } else {
        // Adds an empty optional rather than nothing, so later crossings keep their positions.
        reference.crossings.emplace_back();
      }
    }
  }
  return reference;
}

// Probed apart from the run so that a missing interpreter or numpy skips the test, while a failure
// of the script itself fails it.
bool reference_can_run() {
  const std::string probe = std::string(python) + " -c 'import numpy' > /dev/null 2>&1";
  const int status = std::system(probe.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(EasyRo, AgreesWithTheIndependentPythonImplementation) {
  if (!reference_can_run()) GTEST_SKIP() << python << " with numpy is missing (python3-numpy)";
  std::vector<double> thresholds;
  for (const Threshold& t : window_thresholds()) {
    if (t.measure == Measure::ro_easy_pct) thresholds.push_back(t.value);
  }
  for (const NamedPath& path : reference_paths()) {
    SCOPED_TRACE(path.name);
    const std::optional<Reference> reference = run_reference(path.points, thresholds);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->ro.size(), path.points.size());
    const HorizonMaturity ours = horizon_maturity(path.points, ro_laws()[0].law);
    for (std::size_t k = 0; k < path.points.size(); ++k) {
      EXPECT_NEAR(ours.points[k].ro_easy_pct, reference->ro[k], 1e-5) << "point " << k;
    }
    // Advances only on Easy%Ro crossings, because the script was given no other thresholds. The
    // pairing relies on ours.crossings keeping the order of window_thresholds().
    std::size_t r = 0;
    for (const Crossing& crossing : ours.crossings) {
      if (crossing.threshold.measure != Measure::ro_easy_pct) continue;
      ASSERT_LT(r, reference->crossings.size());
      const std::optional<double>& expected = reference->crossings[r++];
      ASSERT_EQ(crossing.time_ma.has_value(), expected.has_value()) << crossing.threshold.value;
      if (expected) {
        EXPECT_NEAR(*crossing.time_ma, *expected, 1e-3) << crossing.threshold.value;
      }
    }
  }
}

// %Ro along the path with each step's exposure integrated numerically
// (adaptive Gauss-Kronrod to 1e-13) instead of by the closed form.
std::vector<double> numerical_ro(const std::vector<PathPoint>& path) {
  std::vector<double> ro;
  std::array<double, EasyRoKinetics::reaction_count> exposure{};
  const auto ro_now = [&] {
    double reacted = 0;
    for (std::size_t i = 0; i < exposure.size(); ++i) {
      // Adds factor * (1 - exp(-exposure)). With expm1 an exposure of 1e-20 still counts, where 1
      // - exp(-1e-20) would round to 0.
      reacted -= easy_ro_kinetics.factors[i] * std::expm1(-exposure[i]);
    }
    return std::exp(easy_ro_kinetics.ro_ln_intercept + easy_ro_kinetics.ro_ln_slope * reacted);
  };
  // The starting point has no exposure, so reacted is 0 and %Ro is exp(ro_ln_intercept).
  ro.push_back(ro_now());
  for (std::size_t k = 1; k < path.size(); ++k) {
    // Ages fall along the path, so the older minus the younger gives a positive duration.
    const double myr = path[k - 1].time_ma - path[k].time_ma;
    for (std::size_t i = 0; i < exposure.size(); ++i) {
      const double e = easy_ro_kinetics.first_energy_kcal_per_mol +
                       easy_ro_kinetics.energy_step_kcal_per_mol * static_cast<double>(i);
      // u is the fraction of the step elapsed, with temperature linear in it. The frequency factor
      // is left out here and applied once to the mean.
      const auto rate = [&](double u) {
        const double kelvin = path[k - 1].temperature_c +
                              u * (path[k].temperature_c - path[k - 1].temperature_c) +
                              zero_celsius_kelvin;
        return std::exp(-e / (gas_constant_kcal * kelvin));
      };
      // Over an interval of length 1 the integral equals the mean rate, so multiplying by the
      // step's duration gives its exposure.
      const double mean =
          boost::math::quadrature::gauss_kronrod<double, 61>::integrate(rate, 0.0, 1.0, 15, 1e-13);
      exposure[i] += easy_ro_kinetics.frequency_factor_per_s * myr * seconds_per_myr * mean;
    }
    ro.push_back(ro_now());
  }
  return ro;
}

TEST(EasyRo, ClosedFormIntegralIsWithinAThousandthOfNumericalIntegration) {
  std::vector<NamedPath> paths = reference_paths();
  // Steps of every size, down to nearly isothermal ones.
  paths.push_back({"tiny_steps", ramp(10, 0, 100, 100.001, 10)});
  paths.push_back({"hot_short", ramp(1, 0, 150, 300, 3)});
  // Past 580 C, where the integral takes the form for small E / R T, and
  // steps across it, short enough to leave reactions unspent: a step takes
  // both its ends by one form.
  paths.push_back({"past_580_c", ramp(0.2, 0, 450, 650, 8)});
  // The step lasts 3e-14 Myr, about one second.
  paths.push_back({"across_580_c", {{3e-14, 582.3221}, {0, 582.3243}}});
  // Crosses upwards, then downwards, in two steps of 1e-10 Myr, a little under an hour each.
  paths.push_back({"across_580_c_again", {{2e-10, 582.2}, {1e-10, 582.4}, {0, 582.1}}});
  paths.push_back({"near_580_c", ramp(1e-8, 0, 582.31, 582.33, 2)});
  for (const NamedPath& path : paths) {
    SCOPED_TRACE(path.name);
    const std::vector<double> expected = numerical_ro(path.points);
    const HorizonMaturity ours = horizon_maturity(path.points, ro_laws()[0].law);
    for (std::size_t k = 0; k < path.points.size(); ++k) {
      EXPECT_NEAR(ours.points[k].ro_easy_pct, expected[k], 1e-3) << "point " << k;
      // The margin in fact: far below the bound, within 1e-8 relative.
      EXPECT_NEAR(ours.points[k].ro_easy_pct, expected[k], 1e-8 * expected[k]) << "point " << k;
    }
  }
}

}  // namespace
}  // namespace well
