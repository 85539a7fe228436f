/*
 * Spreads line labels outward, breadth first, from the points that already carry one. An
 * unlabelled point found ahead takes over the label, direction and spacing and is queued in turn.
 * Labels that meet running the same way are merged in a union-find, which the last loop resolves
 * into final numbers. The index must cover the same points, as its results subscript both points
 * and places.
 */
#include "chooser/evidence/line_trace.h"

#include <cmath>
#include <deque>
#include <numeric>

#include "chooser/evidence/thresholds.h"

namespace chooser::evidence {

using spatial::Point;
using spatial::Points;

namespace {

// Halves the path while climbing, so later lookups are shorter; the root stays the same.
std::size_t find_root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) {
    parent[i] = parent[parent[i]];
    i = parent[i];
  }
  return i;
}

}  // namespace

std::vector<int> trace_lines(const Points& points, const NeighbourIndex& index,
                             std::vector<LinePlace> places) {
  const TraceRules rules;
  int lines = 0;
  for (const LinePlace& p : places) lines = std::max(lines, p.line + 1);
  std::vector<std::size_t> parent(static_cast<std::size_t>(lines));
  std::iota(parent.begin(), parent.end(), std::size_t{0});

  std::deque<std::size_t> queue;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].line >= 0) queue.push_back(i);
  }
  // A point is queued as a seed or on getting its first line, so at most once, and the loop ends.
  while (!queue.empty()) {
    const std::size_t i = queue.front();
    queue.pop_front();
    const LinePlace here = places[i];
    const Point& p = points[i];
    const std::vector<Neighbour> near = index.nearest(p.x, p.y, rules.searched);
    for (const double sign : {1.0, -1.0}) {
      const double dx = sign * here.ux, dy = sign * here.uy;
      // The candidates ahead, nearest first (the search gives them so).
      for (const Neighbour& n : near) {
        // A point at the same place gives no direction, and the division below would be by zero.
        if (n.index == i || !(n.distance > 0.0)) continue;
        if (n.distance > rules.reach * here.spacing) break;
        const Point& q = points[n.index];
        const double vx = (q.x - p.x) / n.distance, vy = (q.y - p.y) / n.distance;
        if (vx * dx + vy * dy < rules.cone_cos) continue;
        LinePlace& there = places[n.index];
        if (there.line < 0) {
          // The line's direction goes on unchanged through the gap: taking
          // each step's would let the trace turn onto a line crossing at a
          // small angle.
          there = {here.line, here.ux, here.uy, here.spacing};
          queue.push_back(n.index);
          break;
        }
        if (find_root(parent, static_cast<std::size_t>(there.line)) ==
            find_root(parent, static_cast<std::size_t>(here.line))) {
          break;  // this way is traced already
        }
        // The absolute value matters because a stored direction may point either way along its
        // line: (1, 0) and (-1, 0) give -1 yet run the same way.
        if (std::fabs(there.ux * dx + there.uy * dy) >= rules.same_way_cos) {
          parent[find_root(parent, static_cast<std::size_t>(there.line))] =
              find_root(parent, static_cast<std::size_t>(here.line));
          break;
        }
        // A point of a crossing line: look past it.
      }
    }
  }

  std::vector<int> number(static_cast<std::size_t>(lines), -1);
  std::vector<int> line_of_point(places.size(), -1);
  int next = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].line < 0) continue;
    const std::size_t root = find_root(parent, static_cast<std::size_t>(places[i].line));
    if (number[root] < 0) number[root] = next++;
    line_of_point[i] = number[root];
  }
  return line_of_point;
}

}  // namespace chooser::evidence
