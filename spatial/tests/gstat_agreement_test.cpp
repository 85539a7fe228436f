// Agreement with R's gstat (Pebesma 2004, Computers & Geosciences 30,
// 683-691) on the meuse data set shipped by R's sp: the sample variogram
// with gstat's default bins, the fitted models (fit.method 7), and the
// leave-one-out errors of krige.cv for ordinary kriging and inverse
// distance in the same neighbourhood of the 20 nearest points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "spatial/cross_validation.h"
#include "spatial/tests/gridding_fixtures.h"
#include "spatial/tests/gstat_meuse.h"
#include "spatial/variogram.h"

namespace {

using spatial::testing::GstatAgreement;

using spatial::Folds;
using spatial::GridderSettings;
using spatial::Method;
using spatial::Points;
using spatial::VariogramKind;

constexpr int nmax = spatial::testing::gstat_neighbours;

TEST_F(GstatAgreement, SampleVariogramBins) {
  ASSERT_EQ(points_.size(), 155u);
  const auto gstat = spatial::testing::read_csv(file("bins.csv"));
  const auto ours = spatial::empirical_variogram(points_);
  ASSERT_EQ(ours.size(), gstat.at("np").size());
  for (std::size_t k = 0; k < ours.size(); ++k) {
    EXPECT_EQ(static_cast<double>(ours[k].pairs), gstat.at("np")[k]) << "bin " << k;
    EXPECT_NEAR(ours[k].distance, gstat.at("dist")[k], 1e-9 * gstat.at("dist")[k]);
    EXPECT_NEAR(ours[k].gamma, gstat.at("gamma")[k], 1e-9 * gstat.at("gamma")[k]);
  }
}

// The same weighted least squares from the same bins. Spherical and
// exponential: nugget and partial sill within 1% of the sill, range and
// weighted sum of squares within 1%. Gaussian: gstat's iterations stop at
// a range of 386.5 whatever the start, where the weighted sum of squares,
// worked out in R with gstat's own variogramLine, is 1.915e-5; at our 411.4
// it is 1.762e-5. So for every model ours is no worse than gstat's.
TEST_F(GstatAgreement, FittedModels) {
  const auto gstat = spatial::testing::read_csv(file("fits.csv"));
  const auto fit = spatial::fit_variogram(points_);
  ASSERT_EQ(fit.tried.size(), 3u);
  const VariogramKind order[] = {VariogramKind::spherical, VariogramKind::exponential,
                                 VariogramKind::gaussian};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& [model, sse] = fit.tried[k];
    ASSERT_EQ(model.kind, order[k]);
    const double sill = gstat.at("nugget")[k] + gstat.at("psill")[k];
    std::printf(
        "%-11s ours: nugget %.5f psill %.5f range %.2f sse %.4e | gstat: %.5f %.5f %.2f %.4e\n",
        std::string(kind_name(model.kind)).c_str(), model.nugget, model.partial_sill, model.range,
        sse, gstat.at("nugget")[k], gstat.at("psill")[k], gstat.at("range")[k], gstat.at("sse")[k]);
    EXPECT_LE(sse, gstat.at("sse")[k] * (1.0 + 1e-6)) << kind_name(model.kind);
    if (model.kind == VariogramKind::gaussian) continue;
    EXPECT_NEAR(model.nugget, gstat.at("nugget")[k], 0.01 * sill) << kind_name(model.kind);
    EXPECT_NEAR(model.partial_sill, gstat.at("psill")[k], 0.01 * sill) << kind_name(model.kind);
    EXPECT_NEAR(model.range, gstat.at("range")[k], 0.01 * gstat.at("range")[k])
        << kind_name(model.kind);
    EXPECT_NEAR(sse, gstat.at("sse")[k], 0.01 * gstat.at("sse")[k]) << kind_name(model.kind);
  }
  EXPECT_EQ(fit.best.kind, VariogramKind::spherical);  // gstat's least sum of squares, too
}

// Leave-one-out with gstat's spherical model and the same 20 neighbours:
// each prediction and kriging variance within 1e-6, inverse distance within
// 1e-9; the RMSEs agree.
TEST_F(GstatAgreement, LeaveOneOutKrigingAndInverseDistance) {
  const auto fits = spatial::testing::read_csv(file("fits.csv"));
  const auto gstat = spatial::testing::read_csv(file("krige_cv.csv"));
  GridderSettings s;
  s.kriging.variogram = {VariogramKind::spherical, fits.at("nugget")[0], fits.at("psill")[0],
                         fits.at("range")[0]};
  s.kriging.neighbours = nmax;
  s.inverse_distance.neighbours = nmax;
  s.inverse_distance.search_radius = INFINITY;
  s.inverse_distance.power = 2.0;
  const auto kriged =
      spatial::cross_validation_predictions(Method::kriging, points_, Folds::loo, s);
  const auto idw =
      spatial::cross_validation_predictions(Method::inverse_distance, points_, Folds::loo, s);
  ASSERT_EQ(gstat.at("ok_pred").size(), points_.size());
  double ours_ok = 0, theirs_ok = 0, ours_idw = 0, theirs_idw = 0, worst_ok = 0, worst_var = 0,
         worst_idw = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const double z = points_[i].z;
    EXPECT_NEAR(kriged[i].z, gstat.at("ok_pred")[i], 1e-6) << "point " << i;
    EXPECT_NEAR(kriged[i].variance, gstat.at("ok_var")[i], 1e-6) << "point " << i;
    EXPECT_NEAR(idw[i].z, gstat.at("idw_pred")[i], 1e-9) << "point " << i;
    worst_ok = std::max(worst_ok, std::abs(kriged[i].z - gstat.at("ok_pred")[i]));
    worst_var = std::max(worst_var, std::abs(kriged[i].variance - gstat.at("ok_var")[i]));
    worst_idw = std::max(worst_idw, std::abs(idw[i].z - gstat.at("idw_pred")[i]));
    ours_ok += std::pow(kriged[i].z - z, 2);
    theirs_ok += std::pow(gstat.at("ok_pred")[i] - z, 2);
    ours_idw += std::pow(idw[i].z - z, 2);
    theirs_idw += std::pow(gstat.at("idw_pred")[i] - z, 2);
  }
  const double n = static_cast<double>(points_.size());
  std::printf(
      "kriging LOO RMSE ours %.6f gstat %.6f (largest difference: prediction %.2e, variance "
      "%.2e)\n",
      std::sqrt(ours_ok / n), std::sqrt(theirs_ok / n), worst_ok, worst_var);
  std::printf("IDW LOO RMSE ours %.6f gstat %.6f (largest difference %.2e)\n",
              std::sqrt(ours_idw / n), std::sqrt(theirs_idw / n), worst_idw);
  EXPECT_NEAR(std::sqrt(ours_ok / n), std::sqrt(theirs_ok / n), 1e-7);
  EXPECT_NEAR(std::sqrt(ours_idw / n), std::sqrt(theirs_idw / n), 1e-9);
}

}  // namespace
