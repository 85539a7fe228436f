// The six gridding methods behind one interface: each is trained on points
// and predicts a value (and, for kriging, its variance) anywhere.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "spatial/gridder_settings.h"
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

// The settings drawn from the data: the fitted model for kriging, the
// search radius of inverse distance a third of the box's diagonal, Fourier
// harmonics that keep ten points per coefficient (1 to 6). (The blocks of
// the cross-validation: default_cross_validation, cross_validation.h.)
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
