// The double Fourier series fitted by least squares over the data's box
// (Davis 2002, Statistics and Data Analysis in Geology, 3rd ed., Wiley, ch. 5,
// two-dimensional Fourier series): with a = 2 pi (x - xmin) / Lx and
// b = 2 pi (y - ymin) / Ly, the fundamental wavelengths Lx and Ly the box's
// sides,
//   z = sum over m, n = 0..M of  A cos(ma) cos(nb) + B cos(ma) sin(nb)
//                              + C sin(ma) cos(nb) + D sin(ma) sin(nb),
// the terms that vanish (sin 0) left out: (2M + 1)^2 coefficients.
#include <cmath>
#include <numbers>

#include "spatial/extent.h"
#include "spatial/gridders.h"
#include "spatial/least_squares_surface.h"

namespace spatial {

std::unique_ptr<Gridder> make_double_fourier(const Points& points, const DoubleFourierSettings& s) {
  const int harmonics = std::max(0, s.harmonics);
  const Extent e = extent_of(points);
  const double lx = e.width() > 0 ? e.width() : 1.0, ly = e.height() > 0 ? e.height() : 1.0;
  const double x0 = e.xmin, y0 = e.ymin;
  const Eigen::Index side = 2 * static_cast<Eigen::Index>(harmonics) + 1;
  const Eigen::Index terms = side * side;
  Basis basis = [=](double x, double y, double* row) {
    const double a = 2.0 * std::numbers::pi * (x - x0) / lx,
                 b = 2.0 * std::numbers::pi * (y - y0) / ly;
    int k = 0;
    for (int m = 0; m <= harmonics; ++m) {
      const double cm = std::cos(m * a), sm = std::sin(m * a);
      for (int n = 0; n <= harmonics; ++n) {
        const double cn = std::cos(n * b), sn = std::sin(n * b);
        row[k++] = cm * cn;
        if (n > 0) row[k++] = cm * sn;
        if (m > 0) row[k++] = sm * cn;
        if (m > 0 && n > 0) row[k++] = sm * sn;
      }
    }
  };
  return make_least_squares_surface(points, std::move(basis), terms);
}

}  // namespace spatial
