// The options of burial-well that go with a whole well (WELL): the model's
// compaction, and the study's options, each read by the study's own setter
// into the command line's request; and the check that they stand with a
// well and with each other.
#pragma once

#include <optional>
#include <string_view>

#include "well/cli/command_line.h"
#include "well/cli/study_refusal.h"
#include "well/study/study_request.h"

namespace well {

// --compaction porosity|none; anything else is refused (InputError, usage).
void set_compaction(CommandLine& line, std::string_view value);

// An entry of the option table for a study option: the study's setter
// reads the value into line.study, and its refusal (status 2) is thrown.
template <std::optional<study::StudyError> (*set)(study::StudyRequest&, std::string_view)>
void set_study_option(CommandLine& line, std::string_view value) {
  refuse_if(set(line.study, value));
}

// Throws InputError (usage) when a well option is given without a well, or
// without the option it goes with.
void check_well_options(const CommandLine& line);

}  // namespace well
