// Nearest-neighbour searches on the x and y of a set of points (a k-d tree).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "spatial/points.h"

namespace chooser::evidence {

struct Neighbour {
  std::size_t index;
  double distance;
};

class NeighbourIndex {
 public:
  explicit NeighbourIndex(const spatial::Points& points);
  ~NeighbourIndex();
  NeighbourIndex(const NeighbourIndex&) = delete;
  NeighbourIndex& operator=(const NeighbourIndex&) = delete;

  // The k points nearest to (x, y), nearest first; fewer when there are
  // fewer points. Points at the same place as (x, y) are included.
  std::vector<Neighbour> nearest(double x, double y, std::size_t k) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace chooser::evidence
