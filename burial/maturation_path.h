// The time-temperature path of the horizon cut into the pieces the TTI
// method integrates, with the index accumulated after each: computed from
// the history table alone, written by whoever needs it.
#pragma once

#include <cstdint>
#include <vector>

#include "history_table.h"

namespace burial {

struct PathPiece {
  float time;  // M.A. at the end of the piece
  std::int32_t
      factor_exponent;  // the piece's temperature interval: its factor is 2 ** factor_exponent
  bool weighed;         // false when the step's temperatures are not numbers
  float tti;            // the index accumulated to the end of the piece
  bool ends_step;       // the last piece of a step of the history
};

struct MaturationPath {
  float start_time = 0.0F;  // M.A., the oldest time of the history (0 when empty)
  std::vector<PathPiece> pieces;
};

// The pieces of every step of the history, in path order, from a TTI of 0.
// Steps that take no time, or go back in time, give no piece.
MaturationPath maturation_path(const HistoryTable& history);

}  // namespace burial
