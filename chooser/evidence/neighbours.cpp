/*
 * Answers nearest-point queries in the x-y plane from a nanoflann tree built once in the
 * constructor; z plays no part. The tree reads the caller's points through a reference, so they
 * must outlive the index and stay unchanged while it is in use.
 */
#include "chooser/evidence/neighbours.h"

#include <cmath>
#include <nanoflann.hpp>

namespace chooser::evidence {

using spatial::Points;

namespace {

// The points as nanoflann's dataset: two coordinates each.
struct PointCloud {
  const Points& points;
  std::size_t kdtree_get_point_count() const { return points.size(); }
  double kdtree_get_pt(std::size_t i, std::size_t dim) const {
    return dim == 0 ? points[i].x : points[i].y;
  }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    // False makes nanoflann work out the bounding box itself from the points.
    return false;
  }
};

using Tree2d = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, PointCloud>,
                                                   PointCloud, 2, std::size_t>;

}  // namespace

struct NeighbourIndex::Tree {
  explicit Tree(const Points& points)
      : cloud{points}, index(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10)) {}
  // Must stay declared before index, which is constructed from it and keeps referring to it.
  PointCloud cloud;
  Tree2d index;
};

NeighbourIndex::NeighbourIndex(const Points& points) : tree_(std::make_unique<Tree>(points)) {}

NeighbourIndex::~NeighbourIndex() = default;

std::vector<Neighbour> NeighbourIndex::nearest(double x, double y, std::size_t k) const {
  std::vector<Neighbour> found;
  if (k == 0 || tree_->cloud.points.empty()) return found;
  std::vector<std::size_t> indices(k);
  std::vector<double> squared(k);
  const double query[2] = {x, y};
  // The count is below k when there are fewer points, and entries past it hold no result.
  const std::size_t n = tree_->index.knnSearch(query, k, indices.data(), squared.data());
  found.reserve(n);
  for (std::size_t i = 0; i < n; ++i) found.push_back({indices[i], std::sqrt(squared[i])});
  return found;
}

}  // namespace chooser::evidence
