// The makers of each method's gridder, one source file each.
#pragma once

#include <memory>

#include "spatial/methods.h"

namespace spatial {

std::unique_ptr<Gridder> make_nearest(const Points&);
std::unique_ptr<Gridder> make_inverse_distance(const Points&, const GridderSettings&);
std::unique_ptr<Gridder> make_triangulation(const Points&);
std::unique_ptr<Gridder> make_trend_surface(const Points&, const GridderSettings&);
std::unique_ptr<Gridder> make_double_fourier(const Points&, const GridderSettings&);
std::unique_ptr<Gridder> make_kriging(const Points&, const GridderSettings&);

}  // namespace spatial
