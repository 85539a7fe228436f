// Leave-one-out ordinary kriging of an x y z file (one header line) with a
// given spherical model and neighbourhood, for the side-by-side timing
// against gstat's krige.cv.
//   loo_kriging FILE NUGGET PSILL RANGE NMAX
// prints: seconds rmse
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "spatial/cross_validation.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: loo_kriging FILE NUGGET PSILL RANGE NMAX\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::string header;
  std::getline(in, header);
  spatial::Points points;
  double x = 0, y = 0, z = 0;
  while (in >> x >> y >> z) points.push_back({x, y, z});
  spatial::GridderSettings s;
  s.kriging.variogram = {spatial::VariogramKind::spherical, std::atof(argv[2]), std::atof(argv[3]),
                         std::atof(argv[4])};
  s.kriging.neighbours = static_cast<std::size_t>(std::atol(argv[5]));
  const auto start = std::chrono::steady_clock::now();
  const auto r = spatial::cross_validate(spatial::Method::kriging, points, spatial::Folds::loo, s);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.4f %.8f\n", took.count(), r.rmse);
  return 0;
}
