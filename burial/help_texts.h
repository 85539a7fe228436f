// The banner and the two help pages of the burial program, as FORMAT texts
// of literals and positioning only. Their rows stand in format_table.
#pragma once

#include "fmtio/fmtio.h"

namespace burial::format_text {

// An empty line, "VESKARO" in four leaning rows of block letters (indented
// 8, 7, 6 and 5), an empty line, the subtitle and two empty lines.
inline constexpr fmtio::FormatText banner =
    "(/8x,'$   $  $$$$$   $$$$  $  $    $$$   $$$$    $$$'"
    "/7x,'$   $  $$$    $$$    $$$    $   $  $   $  $   $'"
    "/6x,' $ $   $        $$$  $ $    $$$$$  $$$$   $   $'"
    "/5x,'  $    $$$$$  $$$$   $  $   $   $  $  $    $$$'"
    "//10x,'BURIAL AND MATURATION HISTORY OF HYDROCARBONS'//)";

// 24 lines: an empty line, ten lines of text, five empty lines, the wait
// line and seven empty lines.
inline constexpr fmtio::FormatText help_page_1 =
    "(/' The method rests on a 1973 study of how coals are altered by heat as'"
    "/' they are buried.  Six assumptions make that study computable:'"
    "/'   1. The earth gives off its heat as a spherical radiator.'"
    "/'   2. Surfaces of equal heat potential run parallel to the crust.'"
    "/'   3. Disturbances of those surfaces do not last: equilibrium comes'"
    "/'      back within 1 million years.'"
    "/'   4. Maturation is a first-order process, in which time and'"
    "/'      temperature can stand in for each other.'"
    "/'   5. Buried strata reach thermal equilibrium within 1 million years.'"
    "/'   6. Shales stand for 70% compaction of their depositional thickness.'"
    "//////5x,'(more. . .press <carriage return>)'///////)";

// 23 lines: fourteen lines of text, three empty lines, the wait line and five
// empty lines.
inline constexpr fmtio::FormatText help_page_2 =
    "(' The data are time steps (in M.A.), the thickness of the strata laid'"
    "/' down or taken away at each step and, where it is known, the percentage'"
    "/' of shale in what was laid down.  You need a complete stratigraphic'"
    "/' section at or near the area of interest.'"
    "/' Temperatures come from the geothermal gradient (degrees C/km); changes'"
    "/' of thermal conductivity from one rock to the next are not considered.'"
    "/' The data can be typed at the terminal or read from a file.  Either'"
    "/' way, have an ambient surface temperature (degrees C) and a geothermal'"
    "/' gradient at hand.'"
    "/' The program writes three files:'"
    "/'   BURIAL.DAT  the time-depth points of the burial history curve,'"
    "/'   MATURE.DAT  the time-TTI points of the maturation history curve,'"
    "/'   MONI.DAT    the passage of the horizon through the phases of'"
    "/'               hydrocarbon maturation.'"
    "////5x,'(continue. . .press <carriage return>)'/////)";

}  // namespace burial::format_text
