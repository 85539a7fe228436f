// The constants of the time-temperature index method, in one table.
//
// The method: N. V. Lopatin (1971), Temperature and geologic time as factors
// in coalification, Izvestiya Akademii Nauk SSSR, Seriya Geologicheskaya 3,
// 95-106; in the form used here by D. W. Waples (1980), Time and temperature
// in petroleum formation: application of Lopatin's method to petroleum
// exploration, AAPG Bulletin 64(6), 916-926: TTI = sum of dt * 2 ** n over
// the 10 degrees C intervals crossed, n = 0 for 100-110 degrees C (Waples
// 1980, table of time-temperature index factors).
#pragma once

#include <cstdint>

namespace tti {

struct MaturationConstants {
  // Width of one temperature interval, degrees C.
  float interval_width;
  // Index of the reference interval (100 to 110 degrees C), whose factor is 1.
  std::int32_t reference_interval;
  // Ratio of the factors of two neighbouring intervals; the factor of
  // interval k is ratio ** (k - reference_interval), an exact power of two.
  std::int32_t ratio_log2;
  // TTI written in the first MATURE.DAT record.
  float first_record_tti;
  // Lowest and highest interval index taken apart. Every temperature below
  // the lowest interval's upper boundary counts as that interval, every
  // temperature at or above the highest interval's lower boundary as that
  // one. Beyond these the 32-bit TTI no longer changes (an increment rounds
  // to 0 below, to infinity above), so the limits only bound the number of
  // pieces of a step with absurd temperatures.
  std::int32_t lowest_interval;
  std::int32_t highest_interval;
};

inline constexpr MaturationConstants maturation_constants{
    .interval_width = 10.0F,
    .reference_interval = 10,
    .ratio_log2 = 1,
    .first_record_tti = 0.002F,
    // Factor 2 ** -280: any duration a 32-bit real holds gives an increment
    // that rounds to 0.
    .lowest_interval = -270,
    // Factor 2 ** 277: any non-zero duration gives an increment that rounds
    // to infinity.
    .highest_interval = 287,
};

}  // namespace tti
