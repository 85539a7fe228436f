#include "chooser/evidence/lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

#include "chooser/evidence/line_trace.h"
#include "chooser/evidence/neighbours.h"
#include "chooser/evidence/thresholds.h"
#include "chooser/evidence/wording.h"
#include "spatial/frame.h"

namespace chooser::evidence {

using spatial::frame_of;
using spatial::Point;
using spatial::Points;

namespace {

struct Station {
  bool on_line = false;
  std::size_t ahead = 0, behind = 0;  // the two nearest neighbours
  double ux = 0, uy = 0;              // unit vector along the line
  double along = 0;                   // the spacing along the line
  std::vector<std::size_t> onward;    // farther points within the gap cone
};

std::size_t find_root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

Station look_around(const Points& points, std::size_t i, const std::vector<Neighbour>& near,
                    const LineRules& rules) {
  Station station;
  const Point& p = points[i];
  std::vector<Neighbour> others;
  for (const Neighbour& n : near) {
    if (n.index != i && n.distance > 0.0) others.push_back(n);
  }
  if (others.size() < 2) return station;
  const Point& a = points[others[0].index];
  const Point& b = points[others[1].index];
  const double ax = a.x - p.x, ay = a.y - p.y, bx = b.x - p.x, by = b.y - p.y;
  const double cos_ab = (ax * bx + ay * by) / (others[0].distance * others[1].distance);
  if (!(cos_ab <= rules.opposite_cos)) return station;
  const double lx = b.x - a.x, ly = b.y - a.y;
  const double length = std::hypot(lx, ly);
  if (!(length > 0.0)) return station;
  station.ux = lx / length, station.uy = ly / length;
  const double along = (others[0].distance + others[1].distance) / 2.0;
  double across = others.back().distance;  // a lower bound when all searched lie along the line
  bool found_across = false;
  for (std::size_t k = 2; k < others.size(); ++k) {
    const double dx = points[others[k].index].x - p.x, dy = points[others[k].index].y - p.y;
    const double off = std::fabs(station.ux * dy - station.uy * dx);
    if (!found_across && off > rules.off_line_sin * others[k].distance) {
      across = others[k].distance;
      found_across = true;
    }
    if (off <= rules.gap_sin * others[k].distance &&
        others[k].distance <= rules.gap_spacings * along) {
      station.onward.push_back(others[k].index);
    }
  }
  station.along = along;
  station.on_line = across >= rules.across_to_along * along;
  station.ahead = others[0].index, station.behind = others[1].index;
  return station;
}

// Clark, P.J. and Evans, F.C. (1954) Distance to nearest neighbor as a
// measure of spatial relationships in populations. Ecology 35, 445-453:
// R = mean nearest-neighbour distance / (1 / (2 sqrt(density))), with the
// standard error of the expected mean 0.26136 / sqrt(N density). The density
// is N over the area of the points' bounding rectangle; no edge correction.
void clark_evans(const Points& points, const std::vector<double>& nearest, LineEvidence& out) {
  const auto [xmin, xmax] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
  const auto [ymin, ymax] = std::minmax_element(
      points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
  const double area = (xmax->x - xmin->x) * (ymax->y - ymin->y);
  if (!(area > 0.0) || !std::isfinite(area))
    return;  // all on one line or one place: R is not defined
  const double n = static_cast<double>(points.size());
  const double density = n / area;
  const double expected = 0.5 / std::sqrt(density);
  const double mean = std::accumulate(nearest.begin(), nearest.end(), 0.0) / n;
  const double standard_error = 0.26136 / std::sqrt(n * density);
  out.clark_evans_r = mean / expected;
  out.clark_evans_z = (mean - expected) / standard_error;
}

}  // namespace

LineEvidence lines_evidence(const Points& given) {
  // Every test is of ratios of distances: the same in the frame.
  const Points points = frame_of(given).to_frame(given);
  const LineRules rules;
  LineEvidence out;
  out.line_of_point.assign(points.size(), -1);
  out.clark_evans_r = out.clark_evans_z = std::numeric_limits<double>::quiet_NaN();
  Evidence& e = out.evidence;
  e.statistic = "share of points on survey lines";
  e.threshold = rules.share_threshold;

  std::vector<Station> stations(points.size());
  std::optional<NeighbourIndex> index;
  if (points.size() >= 3) {
    index.emplace(points);
    std::vector<double> nearest(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::vector<Neighbour> near = index->nearest(points[i].x, points[i].y, rules.searched);
      nearest[i] = near.size() > 1 ? near[1].distance : 0.0;
      stations[i] = look_around(points, i, near, rules);
    }
    clark_evans(points, nearest, out);
  }

  // Lines: stations linked to the stations beside them and onward across
  // gaps, where both run the same way; then each other point joins the line
  // of the first station that has it for a neighbour (the ends of lines,
  // the points where lines cross), so that no point joins two lines.
  std::vector<std::size_t> parent(points.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  const auto same_way = [&](const Station& s, const Station& t) {
    return t.on_line && std::fabs(s.ux * t.ux + s.uy * t.uy) >= rules.same_way_cos;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Station& s = stations[i];
    if (!s.on_line) continue;
    for (const std::size_t j : {s.ahead, s.behind}) {
      if (same_way(s, stations[j])) parent[find_root(parent, i)] = find_root(parent, j);
    }
    for (const std::size_t j : s.onward) {
      if (same_way(s, stations[j])) parent[find_root(parent, i)] = find_root(parent, j);
    }
  }
  // Where each point lies on its line: a station's own direction, an
  // attached point's from its station.
  std::vector<LinePlace> places(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Station& s = stations[i];
    if (s.on_line) places[i] = {0, s.ux, s.uy, s.along};
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Station& s = stations[i];
    if (!s.on_line) continue;
    for (const std::size_t j : {s.ahead, s.behind}) {
      if (!stations[j].on_line && parent[j] == j) {
        parent[j] = find_root(parent, i);
        places[j] = {0, s.ux, s.uy, s.along};
      }
    }
  }
  std::vector<std::size_t> size(points.size(), 0);
  for (std::size_t i = 0; i < points.size(); ++i) ++size[find_root(parent, i)];
  std::vector<int> number(points.size(), -1);
  std::size_t on_lines = 0;
  int found = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::size_t root = find_root(parent, i);
    places[i].line = -1;
    if (size[root] < rules.min_line_points) continue;
    if (number[root] < 0) number[root] = found++;
    places[i].line = number[root];
    ++on_lines;
  }
  e.value =
      points.empty() ? 0.0 : static_cast<double>(on_lines) / static_cast<double>(points.size());
  e.answer = e.value >= rules.share_threshold;
  // The lines followed on through their gaps and crossings, once the data
  // read as lines.
  if (e.answer) {
    out.line_of_point = trace_lines(points, *index, std::move(places));
    for (const int line : out.line_of_point) out.lines = std::max(out.lines, line + 1);
  }

  const int counted = e.answer ? out.lines : found;
  const std::string lines = std::to_string(counted) + (counted == 1 ? " line" : " lines");
  if (!e.answer) {
    std::fill(out.line_of_point.begin(), out.line_of_point.end(), -1);
    out.lines = 0;
  }
  // Points on one line or at one place span no area: R has no value.
  const bool defined = std::isfinite(out.clark_evans_r);
  const std::string r = defined ? "Clark-Evans R = " + fixed(out.clark_evans_r, 2)
                                : std::string("Clark-Evans R not defined: the points span no area");
  e.summary = "Lines: " + percent(e.value) + " of the points lie on " + lines + " (yes from " +
              percent(rules.share_threshold) + ").\n" + r +
              (defined ? " (1 random, below 1 clustered, above 1 even)." : ".");
  e.detail =
      "Survey lines: " + percent(e.value) + " of the " + std::to_string(points.size()) +
      " points lie on " + lines +
      ". A point lies on a line when its two nearest neighbours are on opposite sides of it (at "
      "least "
      "150 degrees apart) and the nearest point off that line is at least twice as far as the "
      "spacing "
      "along it; a line links at least " +
      std::to_string(rules.min_line_points) +
      " such points. The data read as lines when at least half the points lie on lines: on a "
      "regular "
      "grid the points across are as near as those along, and scattered or clustered points seldom "
      "have "
      "a line of neighbours. Answer: " +
      (e.answer ? "yes" : "no") + ". Nearest-neighbour ratio of Clark and Evans (1954): " + r +
      (defined ? ", z = " + fixed(out.clark_evans_z, 1) : std::string()) +
      " (R near 1 for random scatter, below 1 for clustered or line data, up to 2.15 for an even "
      "spread).";
  return out;
}

}  // namespace chooser::evidence
