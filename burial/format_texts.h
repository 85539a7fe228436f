// The FORMAT texts of the burial program's dialogue, data entry and
// BURIAL.DAT records, exactly as they are handed to the I/O layer: one row
// each, naming the member of Formats that holds it parsed. The banner and
// the help pages stand in help_texts.h, the record of BURIAL.DAT in
// files/run_files.h beside those of the other files of a run. Every text
// is checked while the program is compiled.
#pragma once

#include <array>

#include "burial/files/run_files.h"
#include "burial/formats.h"
#include "burial/help_texts.h"
#include "fmtio/fmtio.h"

namespace burial {

struct FormatRow {
  fmtio::Format Formats::*member;
  fmtio::FormatText text;
};

inline constexpr auto format_table = std::to_array<FormatRow>({
    // Set-up dialogue.
    {&Formats::banner, format_text::banner},
    {&Formats::help_question, "(' Do you need help? ',$)"},
    {&Formats::help_page_1, format_text::help_page_1},
    {&Formats::help_page_2, format_text::help_page_2},
    {&Formats::title_prompt, "(' What is the title of your project? (72 characters or less)'/)"},
    {&Formats::menu,
     "(/35x,'VESKARO MENU'/21x,40('=')/22x,'1  Enter data from your terminal'/"
     "22x,'2  Enter data from a pre-existing file'//22x,'Choose one: ',$)"},
    {&Formats::metric_question, "(/21x,40('=')/23x,'Stratal thickness in metric units? ',$)"},
    {&Formats::shale_question, "(/,21x,40('=')/25x,'Shale % known for each interval? ',$)"},
    {&Formats::exposure_question,
     "(/' Are the strata under consideration presently exposed at the surface? ',$)"},

    // Data entry.
    {&Formats::inception, "(/' Time: Inception of burial')"},
    {&Formats::surface_temp_prompt, "(' Enter ambient surface temperature (degrees C): ',$)"},
    {&Formats::gradient_prompt, "(' Enter geothermal gradient (degrees C/km): ',$)"},
    {&Formats::instructions,
     "(/' Enter time, thickness, (and % shale) one value per line.'/"
     "' {\"***\" as the second value to change gradient, temperature}')"},
    {&Formats::more_question, "(/' More? ',$)"},
    {&Formats::file_name_prompt, "(/////' What is the name of your input file? ',$)"},
    {&Formats::regime_time, "(/' Time: ',f7.2,' M.A.')"},

    // Intervals that are not stored: a full history table, a time older than
    // the one before it. Items: the time (and the previous time); on the file
    // path the line number comes first, as text.
    {&Formats::table_full_keyboard,
     "(' History table full: the interval at ',f7.2,' M.A. is not stored.')"},
    {&Formats::table_full_file,
     "(' History table full: line ',a,' (time ',f7.2,' M.A.) and later lines not stored.')"},
    {&Formats::order_refused_keyboard,
     "(' Time ',f7.2,' M.A. is older than the previous ',f7.2,' M.A.; enter it again.')"},
    {&Formats::order_refused_file,
     "(' Line ',a,' not stored: time ',f7.2,' M.A. is older than the previous ',f7.2,"
     "' M.A.')"},

    // BURIAL.DAT record: time, depth.
    {&Formats::burial_record, burial_record_format},

    // Console reads.
    {&Formats::read_a1, "(a1)"},
    {&Formats::read_a14, "(a14)"},
    {&Formats::read_a72, "(a72)"},
});

}  // namespace burial
