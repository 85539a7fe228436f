// The text of horizons.csv and windows.csv (RFC 4180: a header line, CR LF
// line ends, a field quoted only when it must be) for every horizon and its
// maturity.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "well/cli/horizon.h"
#include "well/maturity/horizon_maturity.h"

namespace well {

inline constexpr std::string_view horizons_file_name = "horizons.csv";
inline constexpr std::string_view windows_file_name = "windows.csv";

// horizons.csv: a header, then one row per point: horizon,time_ma,
// depth_km,temperature_c,tti,ro_easy_pct,ro_tti_pct. Written horizon by
// horizon, or made whole (maturity[i] belongs to horizons[i]).
void write_horizons_header(std::ostream& out);
void write_horizon_rows(std::ostream& out, const Horizon& horizon, const HorizonMaturity& maturity);
std::string horizons_csv(std::span<const Horizon> horizons,
                         std::span<const HorizonMaturity> maturity);

// windows.csv: a header, then one row per horizon and threshold: horizon,
// measure,threshold,time_ma, the time empty when the threshold is never
// crossed.
void write_windows_header(std::ostream& out);
void write_window_rows(std::ostream& out, const Horizon& horizon, const HorizonMaturity& maturity);
std::string windows_csv(std::span<const Horizon> horizons,
                        std::span<const HorizonMaturity> maturity);

}  // namespace well
