/*
 * Splits an S,G option at its comma and passes each half through the same list-directed read that
 * serves the keyboard, so values come out as 32-bit reals. Checks on the text come first, since
 * that read accepts forms that are not a single number. Every failure ends as a usage error that
 * names the option and its place.
 */
#include "well/cli/regime_option.h"

#include <array>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "burial/history/units.h"
#include "fmtio/fmtio.h"
#include "well/cli/input_error.h"
#include "well/maturity/easy_ro_kinetics.h"

namespace well {

namespace {

// A value typed at burial's keyboard, read as burial reads it: one
// list-directed read of the console.
std::optional<float> typed_number(std::string_view text) {
  // The newline ends the typed line, as the Enter key would.
  std::istringstream keyboard{std::string(text) + "\n"};
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen);
  float value = 0.0F;
  try {
    // Errors and end of input come back as outcomes, and a ProgramExit is caught below, so bad
    // text yields no value instead of ending the run.
    const fmtio::ReadOutcome outcome =
        fmtio::read_list(io, burial::console, {&value}, {.on_error = true, .on_end = true});
    if (outcome != fmtio::ReadOutcome::ok) return std::nullopt;
  } catch (const fmtio::ProgramExit&) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

burial::ThermalRegime parse_regime(const std::string& text, std::size_t index) {
  const std::string option = "--regime " + text + " (the " + std::to_string(index + 1) +
                             (index == 0   ? "st"
                              : index == 1 ? "nd"
                              : index == 2 ? "rd"
                                           : "th") +
                             "): ";
  const std::size_t comma = text.find(',');
  // Exactly one comma passes: "15" and "15,30,2" are both refused.
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
    usage_error(option + "give the surface temperature and the gradient as S,G");
  }
  const std::array<std::pair<std::string_view, std::string_view>, 2> parts = {{
      {std::string_view(text).substr(0, comma), "surface temperature"},
      {std::string_view(text).substr(comma + 1), "gradient"},
  }};
  std::array<float, 2> values{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto [part, name] = parts[i];
    // In a list-directed read a slash ends the input and leaves the variable unchanged, here 0,
    // and a blank ends the value, so "15 7" would pass as 15.
    const bool one_word = !part.empty() && part.find_first_of(" \t/") == std::string_view::npos;
    const std::optional<float> value = one_word ? typed_number(part) : std::nullopt;
    if (!value) {
      usage_error(option + "the " + std::string(name) + " \"" + std::string(part) +
                  "\" is not a number");
    }
    values[i] = *value;
  }
  // Only the surface temperature has a limit; a gradient may be zero or negative.
  if (values[0] < absolute_zero_c) {
    usage_error(option + "the surface temperature " + std::string(parts[0].first) +
                " C is below absolute zero (-273.15 C)");
  }
  return {.surface_temp = values[0], .gradient = values[1]};
}

}  // namespace well
