/*
 * Turns a time-temperature path into maturity at its points and the times at which the window
 * thresholds are crossed. The path feeds two calculations: TTI pieces from single-precision
 * samples, and Easy%Ro from the path itself. Their results meet in one crossings list that keeps
 * the order of the threshold table.
 */
#include "well/maturity/horizon_maturity.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "well/maturity/easy_ro.h"
#include "well/maturity/ro_laws.h"

namespace well {

namespace {

// The first time the TTI reaches each TTI threshold of the table, solved
// inside the piece where it happens: within a piece the index grows
// linearly in time, by 2 ** factor_exponent per Ma.
void tti_crossings(const tti::MaturationPath& path, std::vector<Crossing>& crossings) {
  std::size_t piece = 0;
  double piece_start = path.start_time;
  double tti_start = 0.0;
  // The piece cursor carries over from one threshold to the next and never moves back, so TTI
  // thresholds must ascend in the table.
  for (Crossing& crossing : crossings) {
    if (crossing.threshold.measure != Measure::tti) continue;
    const double target = crossing.threshold.value;
    while (piece < path.pieces.size() && static_cast<double>(path.pieces[piece].tti) < target) {
      piece_start = path.pieces[piece].time;
      tti_start = path.pieces[piece].tti;
      ++piece;
    }
    // A TTI the path never reaches leaves the crossing without a time.
    if (piece == path.pieces.size()) continue;
    const tti::PathPiece& reached = path.pieces[piece];
    const double rate = std::ldexp(1.0, reached.factor_exponent);
    const double piece_end = reached.time;
    // Times are ages, so growth subtracts: from TTI 10 at 50 Ma with exponent 1, target 15 falls
    // at 50 - 5 / 2 = 47.5 Ma.
    const double time = piece_start - (target - tti_start) / rate;
    crossing.time_ma =
        std::clamp(time, std::min(piece_end, piece_start), std::max(piece_end, piece_start));
  }
}

}  // namespace

HorizonMaturity horizon_maturity(std::span<const PathPoint> path, RoLaw law) {
  HorizonMaturity out;
  horizon_maturity(path, law, out);
  return out;
}

// Reusing one out keeps the capacity of its vectors between calls.
void horizon_maturity(std::span<const PathPoint> path, RoLaw law, HorizonMaturity& out) {
  MaturityWorkspace& work = out.workspace;
  const std::size_t n = path.size();

  work.samples.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    work.samples[k] = {static_cast<float>(path[k].time_ma),
                       static_cast<float>(path[k].temperature_c)};
  }
  tti::maturation_path(work.samples, work.tti_path);
  const tti::MaturationPath& pieces = work.tti_path.path;

  const std::span<const Threshold> table = window_thresholds();
  out.crossings.clear();
  work.ro_thresholds.clear();
  for (const Threshold& threshold : table) {
    out.crossings.push_back({threshold, std::nullopt});
    if (threshold.measure == Measure::ro_easy_pct) work.ro_thresholds.push_back(threshold.value);
  }
  work.ro_easy.resize(n);
  work.ro_crossings.resize(work.ro_thresholds.size());
  // easy_ro_path takes the thresholds in turn, so these must ascend too.
  easy_ro_path(path, work.ro_thresholds, work.ro_easy, work.ro_crossings);

  out.points.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    float tti = 0.0F;
    if (k > 0) {
      // A count of pieces up to point k, hence end - 1 for the last; zero means no piece yet.
      const std::size_t end = work.tti_path.step_end[k - 1];
      tti = end == 0 ? 0.0F : pieces.pieces[end - 1].tti;
    }
    out.points[k] = {.tti = tti, .ro_easy_pct = work.ro_easy[k], .ro_tti_pct = 0.0};
  }
  ro_from_tti(law, out.points);

  tti_crossings(pieces, out.crossings);
  std::size_t ro_index = 0;
  for (Crossing& crossing : out.crossings) {
    if (crossing.threshold.measure == Measure::ro_easy_pct) {
      // Times come back in the order the thresholds were collected, so a running index pairs them.
      crossing.time_ma = work.ro_crossings[ro_index++];
    }
  }
}

}  // namespace well
