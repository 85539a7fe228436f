// The options of burial-well that go with a whole well (WELL): each sets
// the command line or refuses its value (InputError, usage), and the check
// that they stand with a well and with each other.
#pragma once

#include <string_view>

#include "well/cli/command_line.h"

namespace well {

void set_compaction(CommandLine& line, std::string_view value);
void set_fit(CommandLine& line, std::string_view value);
void set_sweep(CommandLine& line, std::string_view value);
void set_shard(CommandLine& line, std::string_view value);
void set_threads(CommandLine& line, std::string_view value);
void set_plot(CommandLine& line, std::string_view value);
void set_shading(CommandLine& line, std::string_view value);

// Throws InputError (usage) when a well option is given without a well, or
// without the option it goes with.
void check_well_options(const CommandLine& line);

}  // namespace well
