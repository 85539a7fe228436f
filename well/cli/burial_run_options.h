// The options of burial-well that go with the files of a run of burial
// (--burial-run DIR --plot): each sets the command line, and the check
// that they stand with each other and with nothing that means something
// for another input.
#pragma once

#include <string_view>

#include "well/cli/command_line.h"

namespace well {

void set_burial_run(CommandLine& line, std::string_view value);
void set_svg(CommandLine& line, std::string_view value);
void set_png(CommandLine& line, std::string_view value);
void set_screen(CommandLine& line, std::string_view value);
void set_force(CommandLine& line, std::string_view value);
void set_program_name(CommandLine& line, std::string_view value);

// Throws InputError (usage) when an option of a burial run is given
// without --burial-run, or --burial-run without --plot, beside another
// input or beside an option of another input.
void check_burial_run_options(const CommandLine& line);

}  // namespace well
