// A history table from its (time, temperature) rows, for the tests of the
// path and of what is built on it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "tti/history_table.h"

namespace tti::testing {

inline HistoryTable history_of(const std::vector<std::pair<float, float>>& rows) {
  HistoryTable history;
  for (const auto& [time, temp] : rows) {
    history.time[static_cast<std::size_t>(history.npoints)] = time;
    history.temp[static_cast<std::size_t>(history.npoints)] = temp;
    ++history.npoints;
  }
  return history;
}

}  // namespace tti::testing
