// Wells for the study's tests, as well-file text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "well/model/well_file.h"
#include "well/model/well_model.h"

namespace well::study::testing {

// Five units over 200 Myr, a gradient regime changing at 80 Ma, a hiatus and
// an erosion.
inline constexpr std::string_view gradient_well = R"(title Study test well
units m
regime 200 20 30
regime 80 15 27
unit Lower-Shale 200 150 1000 shale
unit Sand 150 100 800 sandstone
unit Chalk 100 65 600 chalk
hiatus 65 60
erosion 60 50 300
unit Mixed 50 20 700 shale:0.6,sandstone:0.4
unit Top 20 0 500 siltstone
)";

// The same burial under a heat flow.
inline constexpr std::string_view heatflow_well = R"(title Study heat-flow well
units m
regime 200 20 heatflow 65
unit Lower-Shale 200 150 1000 shale
unit Sand 150 100 800 sandstone
unit Chalk 100 65 600 chalk
hiatus 65 60
erosion 60 50 300
unit Mixed 50 20 700 shale:0.6,sandstone:0.4
unit Top 20 0 500 siltstone
)";

inline WellFile parse_well(std::string_view text) {
  auto parsed = parse_well_file(text);
  if (auto* file = std::get_if<WellFile>(&parsed)) return *file;
  throw std::runtime_error("test well does not parse: " +
                           describe(std::get<WellFileError>(parsed)));
}

}  // namespace well::study::testing
