// A surface that is a linear combination of basis functions of x and y,
// fitted to the points by least squares: the trend surface and the double
// Fourier series.
#pragma once

#include <Eigen/Dense>
#include <functional>
#include <memory>

#include "spatial/methods.h"

namespace spatial {

// Writes the p basis values at (x, y) into row.
using Basis = std::function<void(double x, double y, double* row)>;

std::unique_ptr<Gridder> make_least_squares_surface(const Points&, Basis, Eigen::Index terms);

}  // namespace spatial
