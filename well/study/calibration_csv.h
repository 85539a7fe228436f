// calibration.csv: every measurement of a well beside a model of it, one
// row each, with its residual and its share of the misfit (calibration.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "well/model/calibration.h"
#include "well/model/well_file.h"

namespace well::study {

inline constexpr std::string_view calibration_file_name = "calibration.csv";
inline constexpr std::string_view calibration_csv_header =
    "model,kind,line,depth,measured,corrected,modelled,residual,sigma,misfit";

// The name of a kind in the file: ro, temperature or bht.
std::string_view measurement_kind_name(MeasurementKind kind);

// The header, then a row per CalibrationRow in its order (RFC 4180, CR LF):
// model names the model the rows are of ("file": the well as its file
// gives it; "fitted": with a fit's values); kind as measurement_kind_name;
// the file's line; the depth in the file's units (the well's); %Ro or C,
// residual and sigma in ln %Ro for %Ro; corrected empty but for BHTs.
// Every number in its shortest round-trip form; a number that is not
// finite (the residual of a model %Ro of 0) left empty.
std::string calibration_csv(const WellFile& well, const std::vector<CalibrationRow>& rows,
                            std::string_view model);

}  // namespace well::study
