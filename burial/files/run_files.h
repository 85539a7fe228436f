// The three files a run of burial leaves in its directory: BURIAL.DAT,
// emptied first and written while the history comes in, then MATURE.DAT
// and MONI.DAT, written by the maturation step at the end. Their names,
// units and record formats, for the program that writes them and for
// burial-well, which reads them back to draw them. MONI.DAT's log lines
// stand in phase_table.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "fmtio/fmtio.h"

namespace burial {

inline constexpr std::string_view burial_file_name = "BURIAL.DAT";
inline constexpr fmtio::FormatText burial_record_format = "(1x,f10.2,1x,f10.4)";  // time, depth

inline constexpr int mature_unit = 11;
inline constexpr int moni_unit = 12;
inline constexpr std::string_view mature_file_name = "MATURE.DAT";
inline constexpr std::string_view moni_file_name = "MONI.DAT";
inline constexpr fmtio::FormatText mature_record_format = "(f10.2,1x,e15.4)";  // time, TTI
inline constexpr fmtio::FormatText moni_title_format = "(1x,a72/)";            // title, empty line
inline constexpr std::size_t title_length = 72;

}  // namespace burial
