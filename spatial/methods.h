// The six gridding methods behind one interface: each is trained on points
// and predicts a value (and, for kriging, its variance) anywhere.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "spatial/points.h"
#include "spatial/variogram.h"

namespace spatial {

enum class Method {
  nearest,
  inverse_distance,
  triangulation,
  trend_surface,
  double_fourier,
  kriging
};

struct MethodInfo {
  Method method;
  std::string_view name;   // for the command line and JSON: "nearest", "idw", "triangulation",
                           // "trend", "fourier", "kriging"
  std::string_view title;  // for a reader, e.g. "nearest neighbour (polygonal)"
};

std::span<const MethodInfo> methods();
const MethodInfo& method_info(Method);
// The method of a command-line name; nullptr when there is none.
const MethodInfo* find_method(std::string_view name);

struct GridderSettings {
  // inverse distance
  double idw_power = 2.0;
  double search_radius = std::numeric_limits<double>::infinity();
  std::size_t idw_neighbours = 16;
  // polynomial trend surface, order 0 to 3 (the caller sets the order the
  // trend evidence found; lowered where there are fewer points than terms)
  int trend_order = 1;
  // double Fourier series: harmonics along each axis
  int fourier_harmonics = 3;
  // ordinary kriging in a local neighbourhood of the nearest points
  VariogramModel variogram;
  std::size_t kriging_neighbours = 30;
  // cross-validation by blocks: square blocks of this side (0: chosen from
  // the extent), dealt to folds by a fixed seed
  double block_size = 0.0;
  int folds = 5;
  unsigned seed = 20170101;
};

// The settings drawn from the data: the fitted model for kriging, the
// search radius of inverse distance a third of the box's diagonal, Fourier
// harmonics that keep ten points per coefficient (1 to 6), blocks as wide as
// the model's practical range within a tenth and a quarter of the box's
// longer side.
GridderSettings default_settings(const Points&, const VariogramFit&);

struct Prediction {
  double z;         // NaN where the method cannot predict (outside the triangulation)
  double variance;  // NaN where the method has none
};

class Gridder {
 public:
  virtual ~Gridder() = default;
  virtual Prediction predict(double x, double y) const = 0;
  // The prediction at training point i from all the other training points.
  virtual Prediction predict_left_out(std::size_t i) = 0;
};

std::unique_ptr<Gridder> make_gridder(Method, const Points& training, const GridderSettings&);

}  // namespace spatial
