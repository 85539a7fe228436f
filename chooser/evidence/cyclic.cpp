#include "chooser/evidence/cyclic.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "chooser/evidence/neighbours.h"
#include "chooser/evidence/thresholds.h"
#include "chooser/evidence/wording.h"
#include "spatial/frame.h"
#include "text/number_text.h"

namespace chooser::evidence {

using spatial::Frame;
using spatial::frame_of;
using spatial::Point;
using spatial::Points;

namespace {

constexpr double pi = 3.14159265358979323846;

// Takes off the mean of each line's values (a point on no line, -1, goes
// with the others on none), or the mean of all when there are no lines:
// the mis-tie of a survey line, a level shift of all its values, is a step
// across the lines at the line spacing, whose periodogram has strong peaks
// at the spacing and its harmonics though the surface has no cycle.
// Levelling leaves what the lines see along themselves and the part of
// a wave across them that is not constant along each. Returns the number of
// means taken off.
int level(Eigen::ArrayXd& r, const std::vector<int>& line_of_point, int& lines) {
  lines = 0;
  const auto n = static_cast<std::size_t>(r.size());
  int top = -1;
  if (line_of_point.size() == n)
    for (const int line : line_of_point) top = std::max(top, line);
  if (top < 0) {
    r -= r.mean();
    return 1;
  }
  const auto groups = static_cast<std::size_t>(top) + 2;  // group 0: on no line
  std::vector<double> sum(groups, 0.0);
  std::vector<std::size_t> count(groups, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const auto g = static_cast<std::size_t>(std::max(-1, line_of_point[i]) + 1);
    sum[g] += r(static_cast<Eigen::Index>(i));
    ++count[g];
  }
  int means = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    if (count[g] == 0) continue;
    ++means;
    if (g > 0) ++lines;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto g = static_cast<std::size_t>(std::max(-1, line_of_point[i]) + 1);
    r(static_cast<Eigen::Index>(i)) -= sum[g] / static_cast<double>(count[g]);
  }
  return means;
}

double median_spacing(const Points& points) {
  const NeighbourIndex index(points);
  std::vector<double> spacing;
  spacing.reserve(points.size());
  for (const Point& p : points) {
    for (const Neighbour& n : index.nearest(p.x, p.y, 8)) {
      if (n.distance > 0.0) {
        spacing.push_back(n.distance);
        break;
      }
    }
  }
  if (spacing.empty()) return 0.0;
  std::nth_element(spacing.begin(),
                   spacing.begin() + static_cast<std::ptrdiff_t>(spacing.size() / 2),
                   spacing.end());
  return spacing[spacing.size() / 2];
}

}  // namespace

CyclicEvidence cyclic_evidence(const Points& given, const std::vector<double>& detrended,
                               const std::vector<int>& line_of_point) {
  // The periodogram in the frame; the wavelength back in the units of x
  // and y.
  const Frame frame = frame_of(given);
  const Points points = frame.to_frame(given);
  const CyclicRules rules;
  CyclicEvidence out;
  Evidence& e = out.evidence;
  e.statistic = "share of the residual variance in the strongest wave";
  e.threshold = rules.min_share;
  const std::size_t n = points.size();

  double best_share = 0.0, best_kx = 0.0, best_ky = 0.0;
  int best_ring = 0;
  std::vector<std::pair<int, double>> ring_share;  // |k| in grid steps, rounded; share
  int means = 1;
  std::size_t& tried = out.tried;
  if (n >= rules.min_points && detrended.size() == n) {
    double xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
    for (const Point& p : points) {
      xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const double side = std::max(xmax - xmin, ymax - ymin);
    const double spacing = median_spacing(points);
    double shortest = std::max(side * rules.shortest_of_side, rules.shortest_of_spacing * spacing);
    const auto on_lines = line_of_point.size() == n
                              ? std::count_if(line_of_point.begin(), line_of_point.end(),
                                              [](int l) { return l >= 0; })
                              : 0;
    if (on_lines > 0 && spacing > 0.0) {
      const double line_spacing =
          (xmax - xmin) * (ymax - ymin) / (static_cast<double>(on_lines) * spacing);
      shortest = std::max(shortest, rules.shortest_of_line_spacing * line_spacing);
    }
    const Eigen::Index nn = static_cast<Eigen::Index>(n);
    Eigen::ArrayXd r(nn);
    for (Eigen::Index i = 0; i < nn; ++i) r(i) = detrended[static_cast<std::size_t>(i)];
    means = level(r, line_of_point, out.levelled_lines);
    const double total = r.square().sum();
    // What the trend leaves of a surface it fits exactly is rounding error:
    // residuals below 1e-8 of the values' own spread hold no wave.
    double zmean = 0.0, spread = 0.0;
    for (const Point& p : points) zmean += p.z;
    zmean /= static_cast<double>(n);
    for (const Point& p : points) spread += (p.z - zmean) * (p.z - zmean);
    const bool nothing_left = !(total > 1e-16 * spread);
    if (side > 0.0 && std::isfinite(side) && shortest > 0.0 && total > 0.0 && !nothing_left &&
        std::isfinite(total)) {
      const double step = 1.0 / (rules.oversampling * side);  // cycles per unit length
      const int steps = static_cast<int>(std::floor(1.0 / (shortest * step)));
      // To the longest wave, L / min_cycles, in steps of the grid.
      const double longest_steps = rules.oversampling * rules.min_cycles;
      // e^{2 pi i step (a x + b y)} = cx_a * cy_b, the factors from one sine and cosine each.
      Eigen::ArrayXXd cxr(nn, steps + 1), cxi(nn, steps + 1);
      const double xc = (xmin + xmax) / 2.0, yc = (ymin + ymax) / 2.0;
      for (Eigen::Index i = 0; i < nn; ++i) {
        for (int a = 0; a <= steps; ++a) {
          const double phase = 2.0 * pi * step * a * (points[static_cast<std::size_t>(i)].x - xc);
          cxr(i, a) = std::cos(phase), cxi(i, a) = std::sin(phase);
        }
      }
      Eigen::ArrayXd cyr(nn), cyi(nn), c(nn), s(nn);
      for (int b = -steps; b <= steps; ++b) {
        for (Eigen::Index i = 0; i < nn; ++i) {
          const double phase = 2.0 * pi * step * b * (points[static_cast<std::size_t>(i)].y - yc);
          cyr(i) = std::cos(phase), cyi(i) = std::sin(phase);
        }
        for (int a = 0; a <= steps; ++a) {
          if (a == 0 && b <= 0) continue;  // one of each pair of opposite wavevectors
          const int squared = a * a + b * b;
          if (squared > steps * steps || squared < longest_steps * longest_steps) continue;
          ++tried;
          c = cxr.col(a) * cyr - cxi.col(a) * cyi;
          s = cxr.col(a) * cyi + cxi.col(a) * cyr;
          // Least squares fit of A cos + B sin: the share of the variance it
          // explains, from the 2 x 2 normal equations (the Lomb-Scargle
          // periodogram, whose time shift tau diagonalises them).
          const double rc = (r * c).sum(), rs = (r * s).sum();
          const double cc = c.square().sum(), cs = (c * s).sum(), ss = static_cast<double>(n) - cc;
          const double det = cc * ss - cs * cs;
          if (!(det > 1e-9 * static_cast<double>(n) * static_cast<double>(n))) continue;
          const double explained = (rc * rc * ss - 2.0 * rc * rs * cs + rs * rs * cc) / det;
          const double share = explained / total;
          const int ring = static_cast<int>(std::lround(std::sqrt(static_cast<double>(squared))));
          ring_share.emplace_back(ring, share);
          if (share > best_share)
            best_share = share, best_kx = step * a, best_ky = step * b, best_ring = ring;
        }
      }
    }
  }

  // White noise: the normalised periodogram p (the share above) of one
  // wavevector exceeds p0 with probability (1 - p0)^((N - 3) / 2), and the
  // largest of M independent ones with 1 - (1 - that)^M (Zechmeister, M. and
  // Kurster, M. 2009, Astron. Astrophys. 496, 577-584, after Scargle, J.D.
  // 1982, Astrophys. J. 263, 835-853). M is taken as every wavevector tried,
  // more than are independent, which makes the test conservative.
  // The levelled values keep N - m - 2 degrees of freedom, m the means
  // taken off (one for scattered data: the exponent is then (N - 3) / 2).
  if (tried > 0 && best_share > 0.0) {
    const double dof = static_cast<double>(n) - static_cast<double>(means) - 2.0;
    const double single =
        std::exp(0.5 * std::max(0.0, dof) * std::log1p(-std::min(best_share, 1.0)));
    out.false_alarm = -std::expm1(static_cast<double>(tried) * std::log1p(-std::min(single, 1.0)));
    const double k = std::hypot(best_kx, best_ky);
    out.wavelength = frame.length_from_frame(1.0 / k);
    out.direction_deg = std::fmod(std::atan2(best_kx, best_ky) * 180.0 / pi + 180.0, 180.0);
    std::vector<double> ring;
    for (const auto& [k, share] : ring_share)
      if (std::abs(k - best_ring) <= rules.background_ring_halfwidth) ring.push_back(share);
    const auto middle = ring.begin() + static_cast<std::ptrdiff_t>(ring.size() / 2);
    std::nth_element(ring.begin(), middle, ring.end());
    if (*middle > 0.0) {
      out.background_ratio = best_share * std::log(2.0) / *middle;
      out.background_false_alarm =
          -std::expm1(static_cast<double>(tried) * std::log1p(-std::exp(-out.background_ratio)));
    }
  }
  e.value = best_share;
  e.answer = out.false_alarm < rules.false_alarm &&
             out.background_false_alarm < rules.background_false_alarm &&
             best_share >= rules.min_share;
  const double p = std::max(out.false_alarm, out.background_false_alarm);
  const std::string wave = tried > 0 && best_share > 0.0
                               ? "wavelength " + text::rounded_text(out.wavelength, 3) +
                                     ", azimuth " + fixed(out.direction_deg, 0) + " deg"
                               : std::string("none");
  e.summary = "Cyclic: strongest wave: " + wave + ".\nIt carries " + percent(best_share) +
              " of residual variance (yes from " + percent(rules.min_share) +
              "), p = " + text::rounded_text(p, 2) + ".";
  const std::string levelled =
      out.levelled_lines > 0
          ? ", each of the " + std::to_string(out.levelled_lines) +
                " survey lines levelled to its own mean (a mis-tie between lines is a step at "
                "the line spacing, no cycle of the surface)"
          : std::string();
  e.detail = "Cyclic pattern: a periodogram of the values left after the trend" + levelled +
             ", over " + std::to_string(tried) +
             " plane waves (a Lomb-Scargle periodogram, Scargle 1982: a least squares fit of a "
             "cosine and a sine for each wavevector). The strongest (" +
             wave + ", measured across the crests clockwise from north) carries " +
             percent(best_share) +
             " of the residual variance; the chance of so strong a peak in white noise "
             "(false-alarm probability, Zechmeister and Kurster 2009) is " +
             text::rounded_text(out.false_alarm, 2) + ". It is " +
             text::rounded_text(out.background_ratio, 3) +
             " times the background of waves of its length (their median power over ln 2, "
             "Mann and Lees 1996), a ratio whose chance in a correlated surface is " +
             text::rounded_text(out.background_false_alarm, 2) +
             ". The data are cyclic when both chances are below 1% and the wave carries "
             "at least " +
             percent(rules.min_share) +
             " of the variance (a correlated surface beats white noise in its longest waves "
             "but not the background of their own length). Answer: " +
             (e.answer ? "yes" : "no") + ".";
  return out;
}

}  // namespace chooser::evidence
