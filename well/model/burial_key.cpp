/*
 * Flattens the numbers a burial depends on into one vector of 64-bit words in a fixed order, so
 * that two keys compare word by word; doubles enter as their bits, counts and flags as integers.
 */
#include "well/model/burial_key.h"

#include <bit>

namespace well {

namespace {

void add(std::vector<std::uint64_t>& key, double value) {
  // Equal bits are stricter than equal values: 0.0 and -0.0 give different words.
  key.push_back(std::bit_cast<std::uint64_t>(value));
}

void add_count(std::vector<std::uint64_t>& key, std::size_t count) {
  key.push_back(count);
}

}  // namespace

void burial_key(const WellFile& well, const BurialInputs& inputs, std::vector<std::uint64_t>& key) {
  key.clear();
  // The counts keep one list's numbers from passing for another's.
  add_count(key, well.feet ? 1 : 0);
  add_count(key, well.units.size());
  for (const Unit& unit : well.units) {
    add(key, unit.age_from_ma);
    add(key, unit.age_to_ma);
    add(key, unit.thickness);
    add(key, unit.thickness_km);
    for (double fraction : unit.lithology.fraction) add(key, fraction);
  }
  add_count(key, well.erosions.size());
  for (const Erosion& erosion : well.erosions) {
    add(key, erosion.age_from_ma);
    add(key, erosion.age_to_ma);
  }
  // The thicknesses come from the inputs, not from the well's erosions, of which only the ages are
  // taken above.
  add_count(key, inputs.erosion_thickness.size());
  for (double thickness : inputs.erosion_thickness) add(key, thickness);
  add_count(key, well.hiatuses.size());
  for (const Hiatus& hiatus : well.hiatuses) {
    add(key, hiatus.age_from_ma);
    add(key, hiatus.age_to_ma);
  }
  add_count(key, well.regimes.size());
  for (const Regime& regime : well.regimes) add(key, regime.age_ma);
  // One more than the number of %Ro, so that probes in a well with no %Ro give 1 and a model
  // without probes gives 0.
  add_count(key, inputs.probes ? well.ro.size() + 1 : 0);
  if (inputs.probes)
    for (const RoMeasurement& ro : well.ro) {
      add(key, ro.depth);
      add(key, ro.depth_km);
    }
  add_count(key, inputs.compaction ? 1 : 0);
  add(key, inputs.max_step_myr);
  add_count(key, inputs.columns ? 1 : 0);
  add_count(key, inputs.conduction ? 1 : 0);
}

}  // namespace well
