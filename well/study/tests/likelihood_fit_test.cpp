// The fit under the likelihood: with one kind of measurement, all of one
// sigma, the misfit is (n / 2 sigma^2) times the square of the rms of the
// residuals, so the best value is where that rms is least, whatever the
// sigma, as it was when the misfit was the rms over its typical error.
#include <gtest/gtest.h>

#include <boost/math/tools/minima.hpp>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "well/model/calibration.h"
#include "well/study/fit.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

TEST(LikelihoodFit, WithOnlyRoTheBestGradientIsWhereTheRmsOfLnRoIsLeast) {
  std::ifstream in(WELL_STUDY_EXAMPLE_WELL);
  WellFile file = testing::parse_well(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  file.temperatures.clear();
  file.bhts.clear();
  const StudyParameter gradient{StudyParameter::Kind::gradient, 0};
  const FitBounds bounds = default_bounds(gradient, file);

  // The rms of ln model %Ro - ln measured %Ro on its own: the best of a
  // scan every 0.05, then Brent's method to some 1e-9 between its
  // neighbours.
  const auto rms = [&](double factor) {
    ModelOptions options;
    apply_value(gradient, factor, options);
    return misfit(file, options, RoLaw::waples_1980).ro_log_rms;
  };
  double scan_best = bounds.low, scan_least = rms(bounds.low);
  for (int k = 1; bounds.low + 0.05 * k <= bounds.high; ++k) {
    const double value = rms(bounds.low + 0.05 * k);
    if (value < scan_least) scan_least = value, scan_best = bounds.low + 0.05 * k;
  }
  std::uintmax_t iterations = 200;
  const double least_rms =
      boost::math::tools::brent_find_minima(rms, scan_best - 0.05, scan_best + 0.05, 30, iterations)
          .first;

  for (const double sigma : {0.1, 0.3, 0.03}) {
    for (RoMeasurement& ro : file.ro) ro.sigma = sigma;
    const std::vector<FitAxis> axes = {{gradient, bounds}};
    const FitResult fit = fit_well(file, {}, RoLaw::waples_1980, axes);
    // Brent's method of the fit stops at 2^-20 of the value.
    EXPECT_NEAR(fit.best_model().values[0], least_rms, 1e-5) << sigma;
    EXPECT_FALSE(fit.flat) << sigma;
  }
}

}  // namespace
}  // namespace well::study
