// What a well file says that it may well not mean: the run goes on, and a
// warning names the line and the field.
#pragma once

#include <vector>

#include "well/model/well_file.h"

namespace well {

// In file order:
//  - each erosion that removes units entirely (THICKNESS): those units have
//    no horizon today and their thicknesses in the file are read as
//    deposited, which a file that meant part of them to remain gets wrong
//    without a word;
//  - each measured %Ro above the highest Easy%Ro (PERCENT), which no model
//    reaches.
std::vector<WellFileError> well_file_warnings(const WellFile& well);

// The highest Easy%Ro, every reaction spent: exp(-1.6 + 3.7 x 0.85), 4.69.
double highest_easy_ro_pct();

}  // namespace well
