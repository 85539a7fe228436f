#include "chooser/evidence/errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "chooser/evidence/thresholds.h"
#include "spatial/frame.h"
#include "spatial/point_index.h"
#include "text/printed.h"

namespace chooser::evidence {

using spatial::frame_of;
using spatial::kind_name;
using spatial::Point;
using spatial::PointIndex;
using spatial::Points;
using spatial::VariogramFit;

namespace {

double variance_of(const Points& points) {
  if (points.size() < 2) return 0.0;
  double mean = 0;
  for (const auto& p : points) mean += p.z;
  mean /= static_cast<double>(points.size());
  double s = 0;
  for (const auto& p : points) s += (p.z - mean) * (p.z - mean);
  return s / static_cast<double>(points.size() - 1);
}

struct Crossings {
  std::size_t count = 0;
  double rms = 0;
};

// For each pair of lines, their closest pair of points, if no farther apart
// than the median distance from a point to the next one on its own line:
// where two tracks cross, the same place measured twice.
// The distances are compared alone: the same in the frame of the points.
Crossings find_crossings(const Points& given, const std::vector<int>& line_of) {
  const Points points = frame_of(given).to_frame(given);
  Crossings result;
  if (line_of.size() != points.size()) return result;
  const PointIndex index(points);
  constexpr std::size_t look = 12;
  std::vector<double> spacing;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (line_of[i] < 0) continue;
    for (const auto& n : index.nearest(points[i].x, points[i].y, look, i))
      if (line_of[n.index] == line_of[i]) {
        spacing.push_back(std::sqrt(n.distance2));
        break;
      }
  }
  if (spacing.empty()) return result;
  const auto middle = spacing.begin() + static_cast<std::ptrdiff_t>(spacing.size() / 2);
  std::nth_element(spacing.begin(), middle, spacing.end());
  const double reach = *middle;
  std::map<std::pair<int, int>, std::pair<double, double>> closest;  // lines -> (distance2, dz)
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (line_of[i] < 0) continue;
    for (const auto& n : index.nearest(points[i].x, points[i].y, look, i, reach)) {
      const int a = line_of[i], b = line_of[n.index];
      if (b < 0 || a == b) continue;
      const double dz = points[i].z - points[n.index].z;
      const auto [it, fresh] = closest.try_emplace(std::minmax(a, b), n.distance2, dz);
      if (!fresh && n.distance2 < it->second.first) it->second = {n.distance2, dz};
    }
  }
  double sum2 = 0;
  for (const auto& [lines, pair] : closest) sum2 += pair.second * pair.second;
  result.count = closest.size();
  if (result.count > 0) result.rms = std::sqrt(sum2 / static_cast<double>(result.count));
  return result;
}

}  // namespace

ErrorsEvidence errors_evidence(const Points& points, const VariogramFit& fit,
                               const std::vector<int>& line_of) {
  const ErrorsRules rules;
  ErrorsEvidence out{};
  // The sill as far as the variogram reaches: where the model's range lies
  // beyond the largest lag its sill is an extrapolation, and the model's
  // value at the largest lag stands for it.
  double reach = 0;
  for (const auto& b : fit.bins) reach = std::max(reach, b.distance);
  const double sill = reach > 0 ? fit.best.at(reach) : fit.best.sill();
  const Crossings crossings = find_crossings(points, line_of);
  out.crossings = crossings.count;
  const double variance = variance_of(points);
  // A sill of zero gives the ratio 0 / 0: no variance to share out.
  if (sill > 0) {
    out.nugget_to_sill = fit.best.nugget / sill;
  } else {
    out.nugget_to_sill = std::numeric_limits<double>::quiet_NaN();
    const bool one_place = std::all_of(points.begin(), points.end(), [&](const Point& p) {
      return p.x == points.front().x && p.y == points.front().y;
    });
    out.undefined_ratio = !(variance > 0) ? "the values do not vary"
                          : one_place     ? "the points all lie at one place"
                          : fit.bins.empty()
                              ? "no two points lie within the variogram's cutoff"
                              : "no two points within the variogram's cutoff differ in value";
  }
  const bool defined = out.undefined_ratio.empty();

  auto& e = out.evidence;
  e.threshold = rules.large_share;
  e.statistic = "nugget-to-sill ratio";
  e.value = out.nugget_to_sill;
  const bool structureless = out.nugget_to_sill > rules.structureless_share;
  e.answer = out.nugget_to_sill > rules.large_share && !structureless;
  e.detail =
      std::string("Variogram, ") + std::string(kind_name(fit.best.kind)) +
      text::printed(" model: nugget %.4g, sill %.4g, range %.4g", fit.best.nugget, fit.best.sill(),
                    fit.best.range) +
      (defined ? text::printed("; nugget-to-sill ratio %.2f.", out.nugget_to_sill)
               : "; nugget-to-sill ratio undefined: " + out.undefined_ratio + ".") +
      text::printed(" From %.2f to %.2f the nugget is a large part of", rules.large_share,
                    rules.structureless_share) +
      " the variance of a mappable surface: large errors; above, the variogram shows no structure "
      "at the"
      " data's spacing and the nugget is no evidence of errors.";
  if (!defined)
    e.summary = "The variogram's nugget-to-sill ratio is undefined: " + out.undefined_ratio +
                ". Suggested answer: no.";
  else if (structureless)
    e.summary =
        text::printed("The variogram's nugget is %.0f%% of its sill: no spatial structure at this",
                      100.0 * out.nugget_to_sill) +
        " spacing, no sign of errors. Suggested answer: no.";
  else
    e.summary =
        text::printed("The variogram's nugget is %.0f%% of its sill (large errors from %.0f%%).",
                      100.0 * out.nugget_to_sill, 100.0 * rules.large_share) +
        (e.answer ? " Suggested answer: yes." : " Suggested answer: no.");

  if (crossings.count >= rules.fewest_crossings && variance > 0) {
    out.crossing_rms = crossings.rms;
    const double share = crossings.rms * crossings.rms / (2.0 * variance);
    e.detail += text::printed(
                    " At %.0f line crossings the values differ by %.4g rms against a standard "
                    "deviation of %.4g",
                    static_cast<double>(crossings.count), crossings.rms, std::sqrt(variance)) +
                text::printed(": an error share of %.2f.", share);
    if (share > rules.large_share && !e.answer) {
      e.answer = true;
      e.statistic = "error share at line crossings";
      e.value = share;
      e.summary = text::printed("Where lines cross, values differ by %.3g rms (std. dev. %.3g):",
                                crossings.rms, std::sqrt(variance)) +
                  text::printed(" error share %.2f > %.2f. Suggested answer: yes.", share,
                                rules.large_share);
    }
  }
  return out;
}

}  // namespace chooser::evidence
