/*
 * Integrates a time-temperature path into the index reached after each piece. Both overloads hand
 * a point accessor to one template, which lets cut_step divide the stretch between each two
 * neighbouring points, then carries the time down and the index up through the pieces. The table
 * overload starts with fresh buffers; the span overload refills the caller's and also records
 * where each step ends.
 */
#include "tti/maturation_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tti/maturation_constants.h"

namespace tti {

namespace {

// The path of the npoints points point(i) = {time, temperature}, oldest
// first, into path, reusing step for the pieces of one step; when step_end
// is given, the number of pieces after each step.
template <class PointAt>
void build_path(std::size_t npoints, float start_time, PointAt point, MaturationPath& path,
                std::vector<Piece>& step, std::vector<std::size_t>* step_end) {
  path.start_time = start_time;
  path.pieces.clear();
  if (step_end != nullptr) step_end->clear();
  float time = path.start_time;
  float tti = 0.0F;
  for (std::size_t i = 0; i + 1 < npoints; ++i) {
    const PathSample from = point(i);
    const PathSample to = point(i + 1);
    cut_step(from.time, from.temp, to.time, to.temp, step);
    for (const Piece& piece : step) {
      // Scaled in double and rounded once to 32 bits: 10 Ma at exponent 1 adds 20.
      const auto increment = piece.weighed
                                 ? static_cast<float>(std::ldexp(
                                       static_cast<double>(piece.piece_duration),
                                       piece.factor_exponent * maturation_constants.ratio_log2))
                                 : 0.0F;
      // Carried on from the rounded durations, never reset to the next point's time, so it can end
      // a rounding error away from it.
      time =
          static_cast<float>(static_cast<double>(time) - static_cast<double>(piece.piece_duration));
      tti = static_cast<float>(static_cast<double>(tti) + static_cast<double>(increment));
      path.pieces.push_back({.time = time,
                             .factor_exponent = piece.factor_exponent,
                             .weighed = piece.weighed,
                             .tti = tti,
                             .ends_step = false});
    }
    // A skipped step has no last piece; back() would mark an earlier step's piece or read an empty
    // vector.
    if (!step.empty()) path.pieces.back().ends_step = true;
    // Pushed for skipped steps too, repeating the count, so that entry i stays with step i.
    if (step_end != nullptr) step_end->push_back(path.pieces.size());
  }
}

}  // namespace

MaturationPath maturation_path(const HistoryTable& history) {
  MaturationPath path;
  std::vector<Piece> step;
  // A negative count gives no steps, and one above the capacity stops at the last row.
  const auto npoints =
      static_cast<std::size_t>(std::clamp(history.npoints, 0, HistoryTable::capacity));
  build_path(
      npoints, history.time[0],
      [&history](std::size_t row) {
        return PathSample{history.time[row], history.temp[row]};
      },
      path, step, nullptr);
  return path;
}

void maturation_path(std::span<const PathSample> samples, MaturationPathBuffers& buffers) {
  build_path(
      samples.size(), samples.empty() ? 0.0F : samples.front().time,
      [samples](std::size_t i) { return samples[i]; }, buffers.path, buffers.step,
      &buffers.step_end);
}

}  // namespace tti
