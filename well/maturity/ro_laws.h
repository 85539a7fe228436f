// %Ro from the TTI at every point of a path at once.
#pragma once

#include <span>

#include "well/maturity/horizon_maturity.h"

namespace well {

// Sets each point's ro_tti_pct from its tti, as ro_from_tti gives it: the
// law's %Ro, held at its value at the last TTI of the table it was fitted to
// for any TTI above (the end of its calibrated range, ro_laws.cpp).
void ro_from_tti(RoLaw law, std::span<MaturityPoint> points);

}  // namespace well
