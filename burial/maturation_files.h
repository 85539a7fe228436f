// The two files of the maturation step, MATURE.DAT and MONI.DAT: their
// units, names and record formats.
#pragma once

#include <cstddef>
#include <string_view>

#include "fmtio/fmtio.h"

namespace burial {

inline constexpr int mature_unit = 11;
inline constexpr int moni_unit = 12;
inline constexpr std::string_view mature_file_name = "MATURE.DAT";
inline constexpr std::string_view moni_file_name = "MONI.DAT";
inline constexpr fmtio::FormatText mature_record_format = "(f10.2,1x,e15.4)";  // time, TTI
inline constexpr fmtio::FormatText moni_title_format = "(1x,a72/)";            // title, empty line
inline constexpr std::size_t title_length = 72;

}  // namespace burial
