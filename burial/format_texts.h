// The FORMAT texts of the burial program's dialogue, data entry and
// BURIAL.DAT records, exactly as they are handed to the I/O layer. The banner
// and the help pages stand in help_texts.h.
#pragma once

#include "fmtio/fmtio.h"

namespace burial::format_text {

// Set-up dialogue and the end of entry.
inline constexpr fmtio::FormatText help_question = "(' Do you need help? ',$)";
inline constexpr fmtio::FormatText title_prompt =
    "(' What is the title of your project? (72 characters or less)'/)";
inline constexpr fmtio::FormatText menu =
    "(/35x,'VESKARO MENU'/21x,40('=')/22x,'1  Enter data from your terminal'/"
    "22x,'2  Enter data from a pre-existing file'//22x,'Choose one: ',$)";
inline constexpr fmtio::FormatText metric_question =
    "(/21x,40('=')/23x,'Stratal thickness in metric units? ',$)";
inline constexpr fmtio::FormatText shale_question =
    "(/,21x,40('=')/25x,'Shale % known for each interval? ',$)";
inline constexpr fmtio::FormatText exposure_question =
    "(/' Are the strata under consideration presently exposed at the surface? ',$)";

// Data entry.
inline constexpr fmtio::FormatText inception = "(/' Time: Inception of burial')";
inline constexpr fmtio::FormatText surface_temp_prompt =
    "(' Enter ambient surface temperature (degrees C): ',$)";
inline constexpr fmtio::FormatText gradient_prompt =
    "(' Enter geothermal gradient (degrees C/km): ',$)";
inline constexpr fmtio::FormatText instructions =
    "(/' Enter time, thickness, (and % shale) one value per line.'/"
    "' {\"***\" as the second value to change gradient, temperature}')";
inline constexpr fmtio::FormatText more_question = "(/' More? ',$)";
inline constexpr fmtio::FormatText file_name_prompt =
    "(/////' What is the name of your input file? ',$)";
inline constexpr fmtio::FormatText regime_time = "(/' Time: ',f7.2,' M.A.')";

// Intervals that are not stored: a full history table, a time older than the
// one before it. Items: the time (and the previous time); on the file path
// the line number comes first, as text.
inline constexpr fmtio::FormatText table_full_keyboard =
    "(' History table full: the interval at ',f7.2,' M.A. is not stored.')";
inline constexpr fmtio::FormatText table_full_file =
    "(' History table full: line ',a,' (time ',f7.2,' M.A.) and later lines not stored.')";
inline constexpr fmtio::FormatText order_refused_keyboard =
    "(' Time ',f7.2,' M.A. is older than the previous ',f7.2,' M.A.; enter it again.')";
inline constexpr fmtio::FormatText order_refused_file =
    "(' Line ',a,' not stored: time ',f7.2,' M.A. is older than the previous ',f7.2,"
    "' M.A.')";

// BURIAL.DAT record: time, depth.
inline constexpr fmtio::FormatText burial_record = "(1x,f10.2,1x,f10.4)";

// Console reads.
inline constexpr fmtio::FormatText read_a1 = "(a1)";
inline constexpr fmtio::FormatText read_a14 = "(a14)";
inline constexpr fmtio::FormatText read_a72 = "(a72)";

}  // namespace burial::format_text
