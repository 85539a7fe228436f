// The time-temperature path of the horizon cut into the pieces the TTI
// method integrates, with the index accumulated after each: computed from
// the history table, or from any list of 32-bit (time, temperature) points,
// written by whoever needs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tti/history_table.h"
#include "tti/step_pieces.h"

namespace tti {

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

// One point of a path in the 32-bit reals of the history table.
struct PathSample {
  float time;  // M.A.
  float temp;  // degrees C
};

// A path with the buffers that building it needs, kept between calls.
struct MaturationPathBuffers {
  MaturationPath path;
  // step_end[i]: the number of pieces of the path up to the end of the step
  // from point i to point i + 1.
  std::vector<std::size_t> step_end;
  std::vector<Piece> step;  // the pieces of one step
};

// The pieces of every step of the history, in path order, from a TTI of 0.
// Steps that take no time, or go back in time, give no piece.
MaturationPath maturation_path(const HistoryTable& history);

// The same for the points of samples, oldest first, into buffers.
void maturation_path(std::span<const PathSample> samples, MaturationPathBuffers& buffers);

}  // namespace tti
