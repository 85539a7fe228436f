// A --regime option: the surface temperature and gradient that burial asks
// at its keyboard, written S,G, each read as burial reads a typed answer.
#pragma once

#include <cstddef>
#include <string>

#include "burial/history/burial_state.h"

namespace well {

// index: the option's place among the --regime options (0 for the first),
// for the message. Throws InputError (usage) unless the text is two numbers
// with one comma between them.
burial::ThermalRegime parse_regime(const std::string& text, std::size_t index);

}  // namespace well
