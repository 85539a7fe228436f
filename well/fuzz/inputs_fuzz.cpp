// libFuzzer target: arbitrary bytes as a path file and as a history file.
// The first byte picks the history's answers (feet, shale, exposed); the
// rest is the file. Every input either gives a horizon whose points, depths
// and order hold together or is refused with an InputError; nothing else
// may happen.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "well/cli/history_input.h"
#include "well/cli/input_error.h"
#include "well/cli/path_input.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

// ordered: how many points from the first must run oldest first.
void check_horizon(const well::Horizon& horizon, std::size_t ordered) {
  check(!horizon.path.empty());
  check(horizon.depth_km.size() == horizon.path.size());
  for (std::size_t i = 1; i < ordered && i < horizon.path.size(); ++i) {
    check(horizon.path[i].time_ma <= horizon.path[i - 1].time_ma);
  }
}

void fuzz_path(std::string_view text) {
  try {
    const well::Horizon horizon = well::parse_path_csv(text, "fuzz.csv");
    check_horizon(horizon, horizon.path.size());
    for (const well::PathPoint& point : horizon.path) {
      check(std::isfinite(point.time_ma) && std::isfinite(point.temperature_c));
    }
  } catch (const well::InputError& error) {
    check(error.status() == well::status_data);
  }
}

void fuzz_history(std::uint8_t answers, std::string_view text) {
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path file = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") /
                                     ("well-fuzz-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const well::HistoryRequest request{.file = file,
                                     .regimes = {"20,30", "15,25", "10,40"},
                                     .feet = (answers & 1U) != 0,
                                     .shale = (answers & 2U) != 0,
                                     .exposed = (answers & 4U) != 0};
  std::ostringstream warnings;
  try {
    // burial keeps equal and younger times only, in order; the present-day
    // point at 0 Ma comes after them whatever they are (a negative time
    // included), as burial appends it.
    const well::Horizon horizon = well::read_history_input(request, warnings);
    check_horizon(horizon, horizon.path.size() - (request.exposed ? 1 : 0));
    if (request.exposed)
      check(horizon.path.back().time_ma == 0.0 && horizon.depth_km.back() == 0.0);
  } catch (const well::InputError& error) {
    check(error.status() == well::status_data);
  }
  std::filesystem::remove(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzz_path(text);
  fuzz_history(data[0], text);
  return 0;
}
