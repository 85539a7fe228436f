// The kinds of input burial-well reads, in one table: each is given by an
// option of the command line and comes down to horizons.
#pragma once

#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "well/cli/command_line.h"
#include "well/cli/horizon.h"

namespace well {

struct InputKind {
  std::string_view option;  // how the command line gives it, for messages
  bool (*given)(const CommandLine& line);
  std::vector<Horizon> (*read)(const CommandLine& line, std::ostream& warnings);
};

std::span<const InputKind> input_kinds();

// The horizons of the one input the command line gives. Throws InputError:
// usage when it gives none or more than one, data when the input is wrong.
std::vector<Horizon> read_input(const CommandLine& line, std::ostream& warnings);

}  // namespace well
