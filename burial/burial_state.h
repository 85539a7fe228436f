// The running state of the burial path, zero at the start of a run.
#pragma once

namespace burial {

struct BurialState {
  float surface_temp = 0.0f;    // degrees C, may change during entry
  float gradient = 0.0f;        // degrees C per km, may change during entry
  float age = 0.0f;             // M.A., time of the interval being entered
  float thickness_read = 0.0f;  // as read, before conversion; a null value keeps it
  float thickness = 0.0f;       // km, after decompaction and conversion
  float shale = 0.0f;           // shale value as read
};

}  // namespace burial
