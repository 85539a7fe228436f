// The settings of each gridding method, one struct per method, and the
// settings of all six together for the calls that take any method.
#pragma once

#include <cstddef>
#include <limits>

#include "spatial/variogram.h"

namespace spatial {

// The nearest neighbour (polygonal) takes the value of the nearest point:
// nothing to set.
struct NearestSettings {};

// Inverse distance: the nearest points within the search radius, weighted
// by the inverse of a power of their distance.
struct InverseDistanceSettings {
  double power = 2.0;
  double search_radius = std::numeric_limits<double>::infinity();
  std::size_t neighbours = 16;
};

// Linear interpolation on the Delaunay triangulation: nothing to set.
struct TriangulationSettings {};

// The polynomial trend surface, order 0 to 3 (the caller sets the order the
// trend evidence found; lowered where there are fewer points than terms).
struct TrendSurfaceSettings {
  int order = 1;
};

// The double Fourier series: harmonics along each axis.
struct DoubleFourierSettings {
  int harmonics = 3;
};

// Ordinary kriging in a local neighbourhood of the nearest points.
struct KrigingSettings {
  VariogramModel variogram;
  std::size_t neighbours = 30;
};

// One settings struct per method, by the method's name.
struct GridderSettings {
  NearestSettings nearest;
  InverseDistanceSettings inverse_distance;
  TriangulationSettings triangulation;
  TrendSurfaceSettings trend_surface;
  DoubleFourierSettings double_fourier;
  KrigingSettings kriging;
};

}  // namespace spatial
