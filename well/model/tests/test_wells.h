// Well files for the tests: the example well and small parsed texts.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "well/model/well_file.h"

namespace well::testing {

inline std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parsed well; a failed parse fails the test and gives an empty well.
inline WellFile parsed(std::string_view text) {
  auto result = parse_well_file(text);
  if (const auto* error = std::get_if<WellFileError>(&result)) {
    ADD_FAILURE() << describe(*error) << "\n" << text;
    return {};
  }
  return std::get<WellFile>(std::move(result));
}

inline WellFile example_well() {
  return parsed(read_text(WELL_EXAMPLE));
}

}  // namespace well::testing
