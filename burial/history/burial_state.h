// The values data entry reads: the thermal regime in force and one interval
// as typed or as found in the input file.
#pragma once

namespace burial {

// Asked at the start of entry and again at every change of regime.
struct ThermalRegime {
  float surface_temp = 0.0f;  // degrees C
  float gradient = 0.0f;      // degrees C per km
};

// One interval as read, before conversion. A null value keeps what the
// previous read left, so each read starts from the values before it.
struct Interval {
  float age = 0.0f;        // M.A.
  float thickness = 0.0f;  // as read: feet or km, shale not yet allowed for
  float shale = 0.0f;      // shale value as read
};

}  // namespace burial
