/*
 * Walks the history row by row, has each pair of neighbouring rows cut into pieces, and carries
 * time and TTI forward from piece to piece. Both totals are rounded to 32 bits after every piece,
 * and the next piece starts from the rounded values.
 */
#include "maturation_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "maturation_constants.h"
#include "step_pieces.h"

namespace burial {

MaturationPath maturation_path(const HistoryTable& history) {
  MaturationPath path;
  path.start_time = history.time[0];
  float time = path.start_time;
  float tti = 0.0F;
  const std::int32_t npoints = std::clamp(history.npoints, 0, HistoryTable::capacity);
  std::vector<Piece> step;
  // With no row or a single row there is no pair, so the path has a start time and no pieces.
  for (std::int32_t i = 0; i + 1 < npoints; ++i) {
    const auto row = static_cast<std::size_t>(i);
    cut_step(history.time[row], history.temp[row], history.time[row + 1], history.temp[row + 1],
             step);
    for (const Piece& piece : step) {
      // The duration is scaled by a power of two: with ratio_log2 at 1, 5 M.A. at exponent 3 add
      // 40. An unweighed piece adds 0 but still moves the time.
      const auto increment = piece.weighed
                                 ? static_cast<float>(std::ldexp(
                                       static_cast<double>(piece.piece_duration),
                                       piece.factor_exponent * maturation_constants.ratio_log2))
                                 : 0.0F;
      time =
          static_cast<float>(static_cast<double>(time) - static_cast<double>(piece.piece_duration));
      tti = static_cast<float>(static_cast<double>(tti) + static_cast<double>(increment));
      path.pieces.push_back({.time = time,
                             .factor_exponent = piece.factor_exponent,
                             .weighed = piece.weighed,
                             .tti = tti,
                             .ends_step = false});
    }
    // A step without pieces has no last piece to mark, and back() on an empty vector is undefined.
    if (!step.empty()) path.pieces.back().ends_step = true;
  }
  return path;
}

}  // namespace burial
