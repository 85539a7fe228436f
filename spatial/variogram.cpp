#include "spatial/variogram.h"

#include <Eigen/Core>
#include <algorithm>
#include <array>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "spatial/frame.h"

namespace spatial {

namespace {

// The unit shape f(t), t = h / range, of each model: gamma(h) = nugget +
// partial_sill * f(h / range). Formulas of Journel and Huijbregts (1978),
// Mining Geostatistics, Academic Press, pp. 163-165, and Cressie (1993),
// Statistics for Spatial Data, rev. ed., Wiley, pp. 61-63.
double unit_shape(VariogramKind kind, double t) {
  switch (kind) {
    case VariogramKind::spherical:
      return t >= 1.0 ? 1.0 : 1.5 * t - 0.5 * t * t * t;
    case VariogramKind::exponential:
      return 1.0 - std::exp(-t);
    case VariogramKind::gaussian:
      return 1.0 - std::exp(-t * t);
  }
  return 0.0;
}

struct Sills {
  double nugget, partial_sill, sse;
};

// For a fixed range the model is linear in nugget and partial sill: the
// weighted least-squares pair, both kept non-negative (the constrained
// optimum lies on an edge when the free one does not).
Sills best_sills(VariogramKind kind, double range, const std::vector<VariogramBin>& bins,
                 const std::vector<double>& weight) {
  double sw = 0, sf = 0, sff = 0, sg = 0, sfg = 0;
  std::vector<double> f(bins.size());
  for (std::size_t j = 0; j < bins.size(); ++j) {
    f[j] = unit_shape(kind, bins[j].distance / range);
    sw += weight[j];
    sf += weight[j] * f[j];
    sff += weight[j] * f[j] * f[j];
    sg += weight[j] * bins[j].gamma;
    sfg += weight[j] * f[j] * bins[j].gamma;
  }
  auto sse_of = [&](double c0, double c1) {
    double s = 0;
    for (std::size_t j = 0; j < bins.size(); ++j) {
      const double r = bins[j].gamma - c0 - c1 * f[j];
      s += weight[j] * r * r;
    }
    return s;
  };
  const double det = sw * sff - sf * sf;
  if (det > 1e-12 * sw * sff) {
    const double c0 = (sff * sg - sf * sfg) / det;
    const double c1 = (sw * sfg - sf * sg) / det;
    if (c0 >= 0 && c1 >= 0) return {c0, c1, sse_of(c0, c1)};
  }
  Sills best{sg / sw, 0.0, sse_of(sg / sw, 0.0)};  // pure nugget
  if (sff > 0) {
    const double c1 = std::max(0.0, sfg / sff);  // no nugget
    const double sse = sse_of(0.0, c1);
    if (sse < best.sse) best = {0.0, c1, sse};
  }
  return best;
}

double bounding_diagonal(const Points& points) {
  if (points.empty()) return 0.0;
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return std::hypot(x1 - x0, y1 - y0);
}

}  // namespace

double VariogramModel::at(double h) const {
  if (h <= 0.0) return 0.0;
  return nugget + partial_sill * unit_shape(kind, h / range);
}

std::string_view kind_name(VariogramKind kind) {
  switch (kind) {
    case VariogramKind::spherical:
      return "spherical";
    case VariogramKind::exponential:
      return "exponential";
    case VariogramKind::gaussian:
      return "gaussian";
  }
  return "";
}

// The classical estimator of Matheron (1962), Traite de geostatistique
// appliquee, tome I, Memoires du BRGM 14; see Cressie (1993), eq. 2.4.2:
// gamma(h) = sum over the N(h) pairs of (z_i - z_j)^2 / (2 N(h)). The bins are
// gstat's defaults (Pebesma 2004, Computers & Geosciences 30, 683-691): a
// cutoff of one third of the bounding box's diagonal in 15 bins of equal
// width, each bin at the mean distance of its pairs.
std::vector<VariogramBin> empirical_variogram(const Points& given, const BinRule& rule) {
  // The pairs in the frame of the points (spatial/frame.h): the same bins, to
  // the last bit, with their distances back in the units of x and y.
  const Frame frame = frame_of(given);
  const Points points = frame.to_frame(given);
  const double cutoff =
      frame.length_to_frame(rule.cutoff > 0 ? rule.cutoff : bounding_diagonal(given) / 3.0);
  const int nbins = std::max(1, rule.bins);
  std::vector<VariogramBin> bins;
  const std::size_t n = points.size();
  if (n < 2 || !(cutoff > 0)) return bins;
  const double width = cutoff / nbins;
  const auto nb = static_cast<std::size_t>(nbins);
  std::vector<double> sum_d(nb, 0.0), sum_g(nb, 0.0);
  std::vector<std::size_t> count(nb, 0);
  const double cutoff2 = cutoff * cutoff;
  // The coordinates as separate arrays, and for each point the pairs it
  // makes with the points after it in passes: the squared distances (in
  // Eigen's packets, two or four at once), the pairs within the cutoff
  // gathered without a branch, their distances and distances in bin widths
  // (packets again), then their bins and squared differences. The pairs
  // reach each bin in the order of the plain double loop over i < j, and
  // each distance, bin and sum is the same expression of the same numbers,
  // so every bin is the same to the last bit.
  const auto size = static_cast<Eigen::Index>(n);
  Eigen::ArrayXd xs(size), ys(size), d2(size), near_d(size), in_widths(size);
  std::vector<double> zs(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto e = static_cast<Eigen::Index>(i);
    xs(e) = points[i].x, ys(e) = points[i].y, zs[i] = points[i].z;
  }
  std::vector<std::size_t> near(n);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto e = static_cast<Eigen::Index>(i);
    const Eigen::Index m = size - e - 1;
    d2.head(m) = (xs(e) - xs.segment(e + 1, m)).square() + (ys(e) - ys.segment(e + 1, m)).square();
    Eigen::Index inside = 0;
    for (Eigen::Index j = 0; j < m; ++j) {
      near[static_cast<std::size_t>(inside)] = static_cast<std::size_t>(j);
      near_d(inside) = d2(j);
      inside += d2(j) <= cutoff2 ? 1 : 0;
    }
    near_d.head(inside) = near_d.head(inside).sqrt();
    in_widths.head(inside) = near_d.head(inside) / width;
    const double zi = zs[i];
    const double* zj = zs.data() + i + 1;
    for (Eigen::Index c = 0; c < inside; ++c) {
      // The bin of the pair, the last one from its end on (the comparison
      // comes before the conversion: a distance beyond the range of an int
      // converts to nothing defined).
      const double widths = in_widths(c);
      const auto k = widths < nbins - 1 ? static_cast<std::size_t>(widths)
                                        : static_cast<std::size_t>(nbins - 1);
      const double dz = zi - zj[near[static_cast<std::size_t>(c)]];
      sum_d[k] += near_d(c);
      sum_g[k] += dz * dz;
      ++count[k];
    }
  }
  for (std::size_t k = 0; k < nb; ++k) {
    if (count[k] == 0) continue;
    const auto pairs = static_cast<double>(count[k]);
    bins.push_back({frame.length_from_frame(sum_d[k] / pairs), sum_g[k] / (2.0 * pairs), count[k]});
  }
  return bins;
}

namespace {

// The bins of a fit: the bins with pairs at a distance above 0.
std::vector<VariogramBin> fitted_bins(const std::vector<VariogramBin>& all_bins) {
  std::vector<VariogramBin> bins;
  for (const auto& b : all_bins)
    if (b.distance > 0 && b.pairs > 0) bins.push_back(b);
  return bins;
}

// The length unit of a fit: a power of two near the longest lag. The
// weights N_h / h^2 in units of the coordinates overflow for lags of 1e-160
// and underflow for lags of 1e160, and the search for the range, on a
// logarithmic scale, is as fine relative to the range at any scale only
// when the range is near 1. Lags divided by a power of two are exact, and
// so are the weights, the sills and the sums of squares in that unit: one
// factor from those in the coordinates' units.
double fit_unit(const std::vector<VariogramBin>& bins, double cutoff) {
  const double top = std::max(cutoff, bins.empty() ? 0.0 : bins.back().distance);
  return top > 0 && std::isfinite(top) ? std::ldexp(1.0, std::ilogb(top)) : 1.0;
}

// One kind fitted: the model (its range in the coordinates' units) and its
// weighted sum of squares with the lags in the unit given.
std::pair<VariogramModel, double> fit_in_unit(VariogramKind kind, std::vector<VariogramBin> bins,
                                              double given_cutoff, double unit) {
  VariogramModel model{kind, 0.0, 0.0, given_cutoff > 0 ? given_cutoff : 1.0};
  if (bins.empty()) return {model, 0.0};
  std::vector<double> weight;
  for (auto& b : bins) {
    b.distance /= unit;
    weight.push_back(static_cast<double>(b.pairs) / (b.distance * b.distance));
  }
  const double cutoff = given_cutoff / unit;
  std::vector<double> distances;
  distances.reserve(bins.size());
  for (const auto& b : bins) distances.push_back(b.distance);
  std::sort(distances.begin(), distances.end());
  const double shortest = distances[std::min<std::size_t>(1, distances.size() - 1)];
  const double top = std::max(cutoff, bins.back().distance);
  const double lo = std::log(shortest), hi = std::log(5.0 * top);
  constexpr int steps = 80;
  auto sse_at = [&](double log_range) {
    return best_sills(kind, std::exp(log_range), bins, weight).sse;
  };
  int best = 0;
  double best_sse = std::numeric_limits<double>::infinity();
  for (int s = 0; s <= steps; ++s) {
    const double v = sse_at(lo + (hi - lo) * s / steps);
    if (v < best_sse) {
      best_sse = v;
      best = s;
    }
  }
  const double a = lo + (hi - lo) * std::max(0, best - 1) / steps;
  const double b = lo + (hi - lo) * std::min(steps, best + 1) / steps;
  std::uintmax_t iterations = 200;
  const auto found = boost::math::tools::brent_find_minima(sse_at, a, b, 40, iterations);
  const double log_range = found.second <= best_sse ? found.first : lo + (hi - lo) * best / steps;
  const double range = std::exp(log_range);
  const Sills sills = best_sills(kind, range, bins, weight);
  model.nugget = sills.nugget;
  model.partial_sill = sills.partial_sill;
  model.range = range * unit;
  return {model, sills.sse};
}

// A sum of squares with the lags in the unit given, in the coordinates'
// units (infinite or 0 where it lies beyond a double's range).
double sse_in_coordinates(double sse, double unit) {
  return sse / unit / unit;
}

}  // namespace

// Weighted least squares with the weights N_h / h^2 of gstat's default
// fit.method 7 (Pebesma 2004, above; a simplification of the N_h / gamma(h)^2
// of Cressie 1985, Mathematical Geology 17, 563-586, which needs no model
// value). The sills are solved exactly for each range; the range is found on
// a logarithmic grid, then by Brent's method (Brent 1973, Algorithms for
// Minimization without Derivatives, Prentice-Hall, ch. 5) around the best
// grid point, between the distance of the second bin and five cutoffs: a
// structure that only the first bin sees fixes one value, not both a nugget
// and a partial sill, and it is left to the nugget.
std::pair<VariogramModel, double> fit_variogram_model(VariogramKind kind,
                                                      const std::vector<VariogramBin>& all_bins,
                                                      double cutoff) {
  const std::vector<VariogramBin> bins = fitted_bins(all_bins);
  const double unit = fit_unit(bins, cutoff);
  auto [model, sse] = fit_in_unit(kind, bins, cutoff, unit);
  return {model, sse_in_coordinates(sse, unit)};
}

// The kinds compared by their sums of squares in the weights' unit, which
// stay within a double's range at any scale of the coordinates.
VariogramFit fit_variogram(const std::vector<VariogramBin>& all_bins, double cutoff) {
  VariogramFit fit;
  fit.bins = all_bins;
  const std::vector<VariogramBin> bins = fitted_bins(all_bins);
  const double unit = fit_unit(bins, cutoff);
  double best_sse = std::numeric_limits<double>::infinity();
  for (auto kind :
       {VariogramKind::spherical, VariogramKind::exponential, VariogramKind::gaussian}) {
    const auto [model, sse] = fit_in_unit(kind, bins, cutoff, unit);
    if (sse < best_sse) {
      best_sse = sse;
      fit.best = model;
    }
    fit.tried.emplace_back(model, sse_in_coordinates(sse, unit));
  }
  return fit;
}

VariogramFit fit_variogram(const Points& points) {
  const double cutoff = bounding_diagonal(points) / 3.0;
  return fit_variogram(empirical_variogram(points, {cutoff, 15}), cutoff);
}

}  // namespace spatial
