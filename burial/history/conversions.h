// Decompaction of shale-bearing intervals and the feet-to-kilometre
// conversion of thicknesses. Each is evaluated in double precision from
// 32-bit operands and rounded to 32 bits once, when the result is stored.
#pragma once

#include "burial/history/burial_state.h"
#include "burial/history/setup_answers.h"

namespace burial {

inline constexpr float compaction_factor = 3.3333f;  // not 10/3
inline constexpr float cm_per_inch = 2.54f;

// thickness × (3.3333 × shale + 1); the shale value enters unscaled.
float decompact(float thickness, float shale);

// 12 × 2.54 / 100000 × thickness, in that order.
float feet_to_km(float thickness_ft);

// The thickness in km of an interval as read: the decompaction (shale
// known) and then the unit conversion (feet), as the set-up asks.
float convert_thickness(const SetupChoices& setup, const Interval& interval);

}  // namespace burial
