// The variogram of scattered points: the classical estimator over distance
// bins and the spherical, exponential and Gaussian models fitted to it by
// weighted least squares.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "spatial/points.h"

namespace spatial {

enum class VariogramKind { spherical, exponential, gaussian };

// gamma(h) = nugget + partial_sill * f(h / range) for h > 0, gamma(0) = 0.
// "range" is the model's own distance parameter, as gstat gives it: the
// distance at which the spherical model reaches its sill, and the scale
// parameter a of the exponential (1 - exp(-h/a), practical range 3a) and
// Gaussian models (1 - exp(-(h/a)^2), practical range sqrt(3) a).
struct VariogramModel {
  VariogramKind kind = VariogramKind::spherical;
  double nugget = 0.0;
  double partial_sill = 0.0;
  double range = 1.0;
  double at(double h) const;
  double sill() const { return nugget + partial_sill; }
  // The covariance C(h) = sill - gamma(h); C(0) = sill.
  double covariance(double h) const { return sill() - at(h); }
};

std::string_view kind_name(VariogramKind);  // "spherical", "exponential", "gaussian"

struct VariogramBin {
  double distance;  // the mean distance of the bin's pairs
  double gamma;     // the semivariance: the sum of (z_i - z_j)^2 over 2 N
  std::size_t pairs;
};

// The bins of the classical estimator: pairs closer than the cutoff, in
// equal-width bins; bins without pairs are left out.
struct BinRule {
  double cutoff = 0.0;  // 0: one third of the diagonal of the bounding box
  int bins = 15;
};
std::vector<VariogramBin> empirical_variogram(const Points&, const BinRule& = {});

struct VariogramFit {
  VariogramModel best;
  // Each model kind tried, with its weighted sum of squared residuals.
  std::vector<std::pair<VariogramModel, double>> tried;
  std::vector<VariogramBin> bins;
};

// Fits each kind to the bins with weights N_h / h^2 and keeps the one of the
// least weighted sum of squares.
VariogramFit fit_variogram(const Points&);
VariogramFit fit_variogram(const std::vector<VariogramBin>& bins, double cutoff);
// One kind fitted alone: the model and its weighted sum of squares.
std::pair<VariogramModel, double> fit_variogram_model(VariogramKind,
                                                      const std::vector<VariogramBin>& bins,
                                                      double cutoff);

}  // namespace spatial
