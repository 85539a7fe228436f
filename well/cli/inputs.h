// The kinds of input burial-well reads, in one table: each is given by an
// option of the command line and comes down to horizons; a whole well also
// gives itself, for the study.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "well/cli/command_line.h"
#include "well/cli/horizon.h"
#include "well/cli/well_input.h"

namespace well {

// What the one input of a run gives.
struct Input {
  std::vector<Horizon> horizons;
  std::optional<WellInput> well;  // a whole well (burial-well WELL): the study runs on it
};

struct InputKind {
  std::string_view option;  // how the command line gives it, for messages
  bool (*given)(const CommandLine& line);
  Input (*read)(const CommandLine& line, std::ostream& warnings);
};

std::span<const InputKind> input_kinds();

// The one input the command line gives, read once. Throws InputError:
// usage when it gives none or more than one, data when the input is wrong.
Input read_input(const CommandLine& line, std::ostream& warnings);

}  // namespace well
