// Linear interpolation on the Delaunay triangulation of the points
// (Delaunay 1934, Bulletin de l'Academie des Sciences de l'URSS 6, 793-800;
// Watson 1992, Contouring, Pergamon, ch. 4): inside a triangle the plane
// through its three corners, by barycentric coordinates; outside the convex
// hull no value. Coincident points share one vertex with their mean value.
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "spatial/gridders.h"

namespace spatial {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
using CgalPoint = Kernel::Point_2;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Site {
  double x, y, z_sum;
  std::size_t count;
  double z() const { return z_sum / static_cast<double>(count); }
};

class Triangulation final : public Gridder {
 public:
  explicit Triangulation(const Points& points) : site_of_(points.size()), z_of_(points.size()) {
    std::map<std::pair<double, double>, std::size_t> where;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto [it, fresh] = where.try_emplace({points[i].x, points[i].y}, sites_.size());
      if (fresh) sites_.push_back({points[i].x, points[i].y, 0.0, 0});
      sites_[it->second].z_sum += points[i].z;
      ++sites_[it->second].count;
      site_of_[i] = it->second;
      z_of_[i] = points[i].z;
    }
    std::vector<std::pair<CgalPoint, std::size_t>> input;
    input.reserve(sites_.size());
    for (std::size_t s = 0; s < sites_.size(); ++s)
      input.emplace_back(CgalPoint(sites_[s].x, sites_[s].y), s);
    dt_.insert(input.begin(), input.end());
    vertex_.resize(sites_.size());
    for (auto v = dt_.finite_vertices_begin(); v != dt_.finite_vertices_end(); ++v)
      vertex_[v->info()] = v;
  }

  Prediction predict(double x, double y) const override { return {interpolate(x, y), nan}; }

  // The point's site is taken out of the triangulation, the value read where
  // it was, and the site put back.
  Prediction predict_left_out(std::size_t i) override {
    const std::size_t s = site_of_[i];
    const Site& site = sites_[s];
    if (site.count > 1) return {(site.z_sum - z_of_[i]) / static_cast<double>(site.count - 1), nan};
    dt_.remove(vertex_[s]);
    const double z = interpolate(site.x, site.y);
    auto v = dt_.insert(CgalPoint(site.x, site.y));
    v->info() = s;
    vertex_[s] = v;
    return {z, nan};
  }

 private:
  double interpolate(double x, double y) const {
    if (dt_.dimension() < 2) return nan;
    const CgalPoint p(x, y);
    Delaunay::Locate_type type{};
    int li = 0;
    auto face = dt_.locate(p, type, li);
    if (type == Delaunay::OUTSIDE_CONVEX_HULL || type == Delaunay::OUTSIDE_AFFINE_HULL) return nan;
    if (type == Delaunay::VERTEX) return sites_[face->vertex(li)->info()].z();
    // On a hull edge the face found may be the infinite one beside it.
    if (dt_.is_infinite(face)) face = face->neighbor(li);
    const auto& a = face->vertex(0)->point();
    const auto& b = face->vertex(1)->point();
    const auto& c = face->vertex(2)->point();
    const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y(), cx = c.x(), cy = c.y();
    const double det = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
    if (det == 0.0) return nan;
    const double wa = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) / det;
    const double wb = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) / det;
    const double wc = 1.0 - wa - wb;
    return wa * sites_[face->vertex(0)->info()].z() + wb * sites_[face->vertex(1)->info()].z() +
           wc * sites_[face->vertex(2)->info()].z();
  }

  std::vector<Site> sites_;
  std::vector<std::size_t> site_of_;
  std::vector<double> z_of_;
  Delaunay dt_;
  std::vector<Delaunay::Vertex_handle> vertex_;
};

}  // namespace

std::unique_ptr<Gridder> make_triangulation(const Points& points, const TriangulationSettings&) {
  return std::make_unique<Triangulation>(points);
}

}  // namespace spatial
