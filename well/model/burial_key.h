// What the burial of a well's model hangs on, as the bits of its numbers:
// two models of one well whose keys are equal bury every horizon, probe and
// column alike whatever their thermal options, so a model may keep the
// burial of the one before it and work out its temperatures alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "well/model/well_file.h"

namespace well {

// The options the burial takes, as the model works them out.
struct BurialInputs {
  bool compaction = true;
  double max_step_myr = 0;
  bool probes = false, columns = false;
  // Some regime is a heat-flow regime: the layers' thermal resistances are
  // worked out (a burial without them serves gradients alone).
  bool conduction = false;
  std::span<const double> erosion_thickness;  // per erosion, file units
};

// The key (no memory allocated once it has the well's size): the file's
// length unit; every unit's ages, thicknesses and rock; every erosion's
// ages and thicknesses; every hiatus's and regime's ages; with probes,
// every measured %Ro depth; then the inputs. Not the names, nor any
// regime's temperatures or values, nor the measured values.
void burial_key(const WellFile& well, const BurialInputs& inputs, std::vector<std::uint64_t>& key);

}  // namespace well
