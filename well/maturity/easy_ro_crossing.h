// The crossing solver of Easy%Ro (easy_ro_crossing.cpp), internal to this
// library: the chunked path kernel asks it where inside a step %Ro reaches
// a threshold.
#pragma once

#include "well/maturity/easy_ro.h"

namespace well::easy_ro_detail {

// The fraction of the step from from_c to to_c over duration_ma (the
// temperature linear in time; the state start and the terms from at its
// start) at which %Ro reaches target, ro_from < target <= ro_to (%Ro at its
// ends); 1 when %Ro does not rise over it.
double crossing_fraction(double from_c, double to_c, double duration_ma,
                         const EasyRoPointTerms& from, const EasyRoState& start, double ro_from,
                         double ro_to, double target);

}  // namespace well::easy_ro_detail
