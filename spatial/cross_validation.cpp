#include "spatial/cross_validation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <utility>

#include "spatial/extent.h"

namespace spatial {

namespace {

struct Tally {
  double sum2 = 0, sum = 0, standardised = 0;
  std::size_t predicted = 0, failed = 0, with_variance = 0;
  void add(const Prediction& p, double observed) {
    if (!std::isfinite(p.z)) {
      ++failed;
      return;
    }
    const double e = p.z - observed;
    sum += e;
    sum2 += e * e;
    ++predicted;
    if (std::isfinite(p.variance) && p.variance > 0) {
      standardised += e * e / p.variance;
      ++with_variance;
    }
  }
  CvResult result(Method m) const {
    const auto n = static_cast<double>(predicted);
    CvResult r{m,
               predicted ? std::sqrt(sum2 / n) : std::nan(""),
               predicted ? sum / n : std::nan(""),
               std::nullopt,
               predicted,
               failed};
    if (m == Method::kriging && with_variance > 0)
      r.msse = standardised / static_cast<double>(with_variance);
    return r;
  }
};

// The distance at which a model comes within 5% of its sill: the range of
// the spherical model, 3a for the exponential and sqrt(3) a for the Gaussian
// (Journel and Huijbregts 1978, Mining Geostatistics, pp. 164-165).
double practical_range(const VariogramModel& m) {
  switch (m.kind) {
    case VariogramKind::spherical:
      return m.range;
    case VariogramKind::exponential:
      return 3.0 * m.range;
    case VariogramKind::gaussian:
      return std::sqrt(3.0) * m.range;
  }
  return m.range;
}

}  // namespace

CrossValidationSettings default_cross_validation(const Points& points, const VariogramFit& fit) {
  CrossValidationSettings s;
  const Extent e = extent_of(points);
  const double longest = std::max(e.width(), e.height());
  // Blocks as wide as the variogram's practical range, so that the points of
  // a block are not predicted from their correlated neighbours (Roberts et
  // al. 2017, Ecography 40, 913-929), between a tenth and a quarter of the
  // longer side, which keeps blocks for every fold.
  const double range = practical_range(fit.best);
  s.block_size =
      std::clamp(std::isfinite(range) ? range : longest / 6.0, longest / 10.0, longest / 4.0);
  if (!(s.block_size > 0)) s.block_size = default_block_size(points);
  return s;
}

double default_block_size(const Points& points) {
  const Extent e = extent_of(points);
  const double side = std::max(e.width(), e.height()) / 6.0;
  return side > 0 ? side : 1.0;
}

// Square blocks from the box's south-west corner; the blocks that hold
// points are dealt to the folds in turn after a shuffle by the fixed seed
// (Fisher and Yates; Knuth 1997, The Art of Computer Programming 2, 3rd
// ed., algorithm 3.4.2P), so that each fold has a share of the blocks and
// the folds do not change from run to run.
std::vector<int> block_folds(const Points& points, const CrossValidationSettings& s) {
  const Extent e = extent_of(points);
  const double side = s.block_size > 0 ? s.block_size : default_block_size(points);
  const int folds = std::max(2, s.folds);
  std::map<std::pair<std::int64_t, std::int64_t>, int> blocks;
  std::vector<std::pair<std::int64_t, std::int64_t>> block_of(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    block_of[i] = {static_cast<std::int64_t>(std::floor((points[i].x - e.xmin) / side)),
                   static_cast<std::int64_t>(std::floor((points[i].y - e.ymin) / side))};
    blocks.emplace(block_of[i], 0);
  }
  std::vector<int*> order;
  order.reserve(blocks.size());
  for (auto& [key, fold] : blocks) order.push_back(&fold);
  std::mt19937 random(s.seed);
  for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random() % i]);
  for (std::size_t k = 0; k < order.size(); ++k)
    *order[k] = static_cast<int>(k % static_cast<std::size_t>(folds));
  std::vector<int> fold_of(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) fold_of[i] = blocks[block_of[i]];
  return fold_of;
}

std::vector<Prediction> cross_validation_predictions(Method method, const Points& points,
                                                     Folds folds, const GridderSettings& s,
                                                     const CrossValidationSettings& cv) {
  const double nan = std::nan("");
  std::vector<Prediction> predicted(points.size(), Prediction{nan, nan});
  if (folds == Folds::loo) {
    auto gridder = make_gridder(method, points, s);
    for (std::size_t i = 0; i < points.size(); ++i) predicted[i] = gridder->predict_left_out(i);
    return predicted;
  }
  const std::vector<int> fold_of = block_folds(points, cv);
  const int nfolds = fold_of.empty() ? 0 : *std::max_element(fold_of.begin(), fold_of.end()) + 1;
  for (int f = 0; f < nfolds; ++f) {
    Points training;
    std::vector<std::size_t> held;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (fold_of[i] == f)
        held.push_back(i);
      else
        training.push_back(points[i]);
    }
    if (held.empty() || training.empty()) continue;
    auto gridder = make_gridder(method, training, s);
    for (std::size_t i : held) predicted[i] = gridder->predict(points[i].x, points[i].y);
  }
  return predicted;
}

CvResult cross_validate(Method method, const Points& points, Folds folds, const GridderSettings& s,
                        const CrossValidationSettings& cv) {
  Tally tally;
  const auto predicted = cross_validation_predictions(method, points, folds, s, cv);
  for (std::size_t i = 0; i < points.size(); ++i) tally.add(predicted[i], points[i].z);
  return tally.result(method);
}

std::vector<CvResult> cross_validate(const Points& points, Folds folds, const GridderSettings& s,
                                     const CrossValidationSettings& cv) {
  std::vector<CvResult> results;
  for (const auto& info : methods())
    results.push_back(cross_validate(info.method, points, folds, s, cv));
  return results;
}

}  // namespace spatial
