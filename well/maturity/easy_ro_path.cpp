// The chunked path kernel of Easy%Ro: %Ro at every point of a path, a
// chunk of points at a time, and the first crossing of each threshold, by
// the crossing solver inside the step where it happens.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "well/maturity/easy_ro.h"
#include "well/maturity/easy_ro_crossing.h"
#include "well/maturity/easy_ro_kernels.h"
#include "well/maturity/horizon_maturity.h"
#include "well/maturity/lanes.h"

namespace well {

using namespace easy_ro_detail;

namespace {

// A path is taken in chunks of points: first the temperature terms of all
// the chunk's points, four points to a vector; then the steps in turn, each
// leaving its state in the chunk's table; last %Ro of all its points, four
// to a vector. No allocation, and the crossing search only for a step
// where a threshold is passed, from the states kept in the table.
constexpr std::size_t chunk_points = 16;
static_assert(chunk_points % lane_count == 0);

struct PathChunk {
  // The temperature terms of each point.
  std::array<double, chunk_points> kelvin;
  std::array<double, chunk_points> per_energy;
  std::array<double, chunk_points> first;  // exp(-E_0 / R T)
  std::array<double, chunk_points> ratio;  // exp(-(E_1 - E_0) / R T)
  // The reacted fraction of each point: the spent blocks' factors, and the
  // lanes of the live ones.
  std::array<double, chunk_points> spent;
  std::array<Lanes, chunk_points> live;
  // The step ending at each point: scale / (T_to - T_from) of its closed
  // form, and whether it takes the general step instead: at its mean
  // temperature, or with an end above 580 C.
  std::array<double, chunk_points> per_kelvin;
  std::array<std::int64_t, chunk_points> general;
  // states[0] before the chunk's first point, states[j + 1] at its point j.
  std::array<EasyRoState, chunk_points + 1> states;
  // The terms of the point before and of the point, taking turns.
  std::array<EasyRoPointTerms, 2> ends;
  std::size_t from_end = 0;
};

// %Ro at the points [begin, begin + count) of the path, begin > 0, count
// at most chunk_points; chunk.states[0] and chunk.ends[chunk.from_end] hold
// the point before begin on entry, the chunk's last point on return.
EASY_RO_KERNEL void easy_ro_chunk(std::span<const PathPoint> path, std::size_t begin,
                                  std::size_t count, PathChunk& chunk, double* ro) {
  for (std::size_t j = 0; j < chunk_points; j += lane_count) {
    Lanes celsius;
    for (std::size_t l = 0; l < lane_count; ++l) {
      celsius[l] = path[begin + std::min(j + l, count - 1)].temperature_c;
    }
    const Lanes kelvin = celsius + zero_celsius_kelvin;
    const Lanes per_energy = per_energy_of(kelvin);
    // The step from the point before, as step_state takes it.
    Lanes before_celsius;
    Lanes duration;
    for (std::size_t l = 0; l < lane_count; ++l) {
      const std::size_t k = begin + std::min(j + l, count - 1);
      before_celsius[l] = path[k - 1].temperature_c;
      duration[l] = path[k - 1].time_ma - path[k].time_ma;
    }
    const Lanes before_kelvin = before_celsius + zero_celsius_kelvin;
    const Lanes scale = select_lanes(
        duration > 0.0, kinetics.frequency_factor_per_s * duration * seconds_per_myr, splat(0.0));
    // The spread of E / R T over the step, E_max / R |1 / T_before - 1 / T|,
    // below isothermal_spread, without a division.
    const Lanes rise = kelvin - before_kelvin;
    const Lanes rise_size = select_lanes(rise < 0.0, -rise, rise);
    store_lanes(&chunk.per_kelvin[j], scale / rise);
    const LaneMask at_mean = (scale == 0.0) | (energies.back() / gas_constant_kcal * rise_size <
                                               isothermal_spread * (before_kelvin * kelvin));
    // An end whose integrals are not by the fit for large x.
    const LaneMask small_x = (kelvin > large_x_kelvin) | (before_kelvin > large_x_kelvin);
    const LaneMask general = at_mean | small_x;
    std::memcpy(&chunk.general[j], &general, sizeof general);
    store_lanes(&chunk.kelvin[j], kelvin);
    store_lanes(&chunk.per_energy[j], per_energy);
    const Lanes ratio = step_boltzmann(per_energy);
    store_lanes(&chunk.first[j], first_boltzmann_of_step(ratio));
    store_lanes(&chunk.ratio[j], ratio);
  }
  std::size_t from_end = chunk.from_end;
  for (std::size_t j = 0; j < count; ++j) {
    const std::size_t k = begin + j;
    const EasyRoState& start = chunk.states[j];
    EasyRoState& state = chunk.states[j + 1];
    EasyRoPointTerms& to = chunk.ends[1 - from_end];
    const EasyRoPointTerms& from = chunk.ends[from_end];
    if (chunk.general[j] != 0) [[unlikely]] {
      fill_terms(chunk.kelvin[j], chunk.per_energy[j], chunk.first[j], chunk.ratio[j], to,
                 start.live_block, large_x(chunk.kelvin[j]));
      step_state(from, to, path[k - 1].time_ma - path[k].time_ma, start, state);
    } else {
      to.kelvin = chunk.kelvin[j];
      to.large_x = true;
      double ratio4 = 0.0;
      const Lanes kelvin_boltzmann =
          chunk.kelvin[j] *
          block_boltzmann(chunk.first[j], chunk.ratio[j], start.live_block, ratio4);
      step_blocks_to(chunk.per_energy[j], kelvin_boltzmann, ratio4, from, to, chunk.per_kelvin[j],
                     start, state);
      std::size_t live = start.live_block;
      while (live < blocks && state.exposure[live * lane_count + lane_count - 1] > spent_exposure) {
        ++live;
      }
      state.live_block = live;
    }
    from_end = 1 - from_end;
  }
  chunk.from_end = from_end;
  std::size_t first = chunk.states[0].live_block * lane_count;
  for (std::size_t j = 0; j < count; ++j) {
    chunk.live[j] = path_live_reacted(chunk.states[j + 1], first, chunk.spent[j]);
  }
  for (std::size_t j = count; j % lane_count != 0; ++j) {
    chunk.spent[j] = 0.0;
    chunk.live[j] = Lanes{};
  }
  std::array<double, chunk_points> chunk_ro;
  for (std::size_t j = 0; j < count; j += lane_count) {
    const Lanes reacted =
        reacted_fractions(load_lanes(&chunk.spent[j]), chunk.live[j], chunk.live[j + 1],
                          chunk.live[j + 2], chunk.live[j + 3]);
    store_lanes(&chunk_ro[j], path_ro_of_reacted(reacted));
  }
  std::copy_n(chunk_ro.begin(), count, ro);
}

}  // namespace

void easy_ro_path(std::span<const PathPoint> path, std::span<const double> thresholds,
                  std::span<double> ro, std::span<std::optional<double>> crossings) {
  for (auto& crossing : crossings) crossing.reset();
  if (path.empty()) return;
  PathChunk chunk;
  chunk.states[0] = EasyRoState{};
  easy_ro_point_terms(path[0].temperature_c, chunk.ends[chunk.from_end]);
  ro[0] = ro_of_reacted(0.0);  // nothing has reacted
  std::size_t pending = 0;
  while (pending < thresholds.size() && thresholds[pending] <= ro[0]) {
    crossings[pending++] = path[0].time_ma;
  }
  for (std::size_t begin = 1; begin < path.size(); begin += chunk_points) {
    const std::size_t count = std::min(chunk_points, path.size() - begin);
    easy_ro_chunk(path, begin, count, chunk, &ro[begin]);
    for (std::size_t j = 0; j < count && pending < thresholds.size(); ++j) {
      const std::size_t k = begin + j;
      if (thresholds[pending] > ro[k]) continue;
      const EasyRoState& start = chunk.states[j];
      EasyRoPointTerms from;
      easy_ro_point_terms(path[k - 1].temperature_c, from, start.live_block);
      const double duration = path[k - 1].time_ma - path[k].time_ma;
      while (pending < thresholds.size() && thresholds[pending] <= ro[k]) {
        const double u =
            crossing_fraction(path[k - 1].temperature_c, path[k].temperature_c, duration, from,
                              start, ro[k - 1], ro[k], thresholds[pending]);
        crossings[pending++] = path[k - 1].time_ma - u * duration;
      }
    }
    chunk.states[0] = chunk.states[count];
  }
}

}  // namespace well
