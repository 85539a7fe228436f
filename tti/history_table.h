// The time-temperature path of the horizon, filled during data entry and
// integrated by the maturation step.
#pragma once

#include <array>
#include <cstdint>

namespace tti {

struct HistoryTable {
  static constexpr int capacity = 100;
  // Column 1 (time, M.A.) and column 2 (temperature, degrees C); row i of the
  // table is time[i - 1], temp[i - 1]. Unfilled rows are 0.
  std::array<float, capacity> time{};
  std::array<float, capacity> temp{};
  std::int32_t npoints = 0;  // rows 1..npoints are valid
};

}  // namespace tti
