// Cutting one step of the burial history at the isotherms that bound the
// temperature intervals of the TTI method.
#pragma once

#include <cstdint>
#include <vector>

namespace tti {

struct Piece {
  float piece_duration;          // Ma
  std::int32_t factor_exponent;  // the interval's factor is 2 ** factor_exponent
  // False when the step's temperatures are not numbers: the piece carries
  // the time on and adds nothing to the index.
  bool weighed = true;
};

// Index of the temperature interval holding temp: the exact floor of
// temp / width, limited to the lowest and highest interval taken apart.
std::int32_t interval_index(float temp);

// Whether temp lies on an interval boundary: its 32-bit remainder modulo the
// interval width is 0 (and the boundary lies between two intervals taken
// apart).
bool on_boundary(float temp);

// The pieces of the step from (t_start, temp_start) to (t_end, temp_end),
// in path order, into pieces (cleared first). No piece when the step is
// skipped: its times are equal, or they increase (times must decrease along
// a history). When both temperatures are not numbers the step is one piece
// that is not weighed.
void cut_step(float t_start, float temp_start, float t_end, float temp_end,
              std::vector<Piece>& pieces);

}  // namespace tti
