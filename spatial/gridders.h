// The makers of each method's gridder, one source file each.
#pragma once

#include <memory>

#include "spatial/methods.h"

namespace spatial {

// make_gridder calls these makers with points already divided by the frame's scale, so any length
// in the settings, such as a search radius or variogram range, must be divided by it too.
std::unique_ptr<Gridder> make_nearest(const Points&, const NearestSettings&);
std::unique_ptr<Gridder> make_inverse_distance(const Points&, const InverseDistanceSettings&);
std::unique_ptr<Gridder> make_triangulation(const Points&, const TriangulationSettings&);
std::unique_ptr<Gridder> make_trend_surface(const Points&, const TrendSurfaceSettings&);
std::unique_ptr<Gridder> make_double_fourier(const Points&, const DoubleFourierSettings&);
std::unique_ptr<Gridder> make_kriging(const Points&, const KrigingSettings&);

}  // namespace spatial
