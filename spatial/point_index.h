// The nearest training points of a place, by a k-d tree over x and y.
#pragma once

#include <cstddef>
#include <limits>
#include <nanoflann.hpp>
#include <vector>

#include "spatial/points.h"

namespace spatial {

struct Neighbour {
  std::size_t index;
  double distance2;  // squared distance
};

class PointIndex {
 public:
  explicit PointIndex(const Points& points)
      : cloud_{&points}, tree_(2, cloud_, nanoflann::KDTreeSingleIndexAdaptorParams(10)) {
    if (!points.empty()) tree_.buildIndex();
  }
  PointIndex(const PointIndex&) = delete;
  PointIndex& operator=(const PointIndex&) = delete;

  std::size_t size() const { return cloud_.points->size(); }

  // The k nearest points, nearest first, leaving out the point of index
  // `skip` (pass none to keep all) and any farther than max_distance.
  std::vector<Neighbour> nearest(
      double x, double y, std::size_t k, std::size_t skip = none,
      double max_distance = std::numeric_limits<double>::infinity()) const {
    std::vector<Neighbour> found;
    std::size_t wanted = k + (skip == none ? 0 : 1);
    if (wanted > size()) wanted = size();
    if (wanted == 0) return found;
    std::vector<std::size_t> index(wanted);
    std::vector<double> d2(wanted);
    const double query[2] = {x, y};
    const std::size_t count = tree_.knnSearch(query, wanted, index.data(), d2.data());
    const double limit2 = max_distance * max_distance;
    for (std::size_t i = 0; i < count && found.size() < k; ++i) {
      if (index[i] == skip) continue;
      if (d2[i] > limit2) break;
      found.push_back({index[i], d2[i]});
    }
    return found;
  }

  static constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

 private:
  struct Cloud {
    const Points* points;
    std::size_t kdtree_get_point_count() const { return points->size(); }
    double kdtree_get_pt(std::size_t i, std::size_t dim) const {
      return dim == 0 ? (*points)[i].x : (*points)[i].y;
    }
    template <class Box>
    bool kdtree_get_bbox(Box&) const {
      return false;
    }
  };
  using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>,
                                                   Cloud, 2, std::size_t>;
  Cloud cloud_;
  Tree tree_;
};

}  // namespace spatial
