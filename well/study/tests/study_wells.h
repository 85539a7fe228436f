// Wells for the study's tests, as well-file text.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// The well's text with measurements made by the model run with the
// options, noise-free: at every horizon below the surface, today's Easy%Ro
// (with ro_sigma as its SIGMA when given) and temperature, from the run
// with a probe at each of those depths, as the misfit reads them.
inline std::string with_measurements_of(std::string_view text, const ModelOptions& options,
                                        std::string_view ro_sigma = {});

inline WellFile parse_well(std::string_view text) {
  auto parsed = parse_well_file(text);
  if (auto* file = std::get_if<WellFile>(&parsed)) return *file;
  throw std::runtime_error("test well does not parse: " +
                           describe(std::get<WellFileError>(parsed)));
}

inline std::string with_measurements_of(std::string_view text, const ModelOptions& options,
                                        std::string_view ro_sigma) {
  std::vector<std::string> depths;
  for (const HorizonPath& horizon : model_well(parse_well(text), options).horizons) {
    if (horizon.present_depth_km <= 0.05) continue;
    char depth[64];
    std::snprintf(depth, sizeof depth, "%.6f", horizon.present_depth_km * 1000.0);
    depths.emplace_back(depth);
  }
  // The probes at those depths first, under any %Ro.
  std::string probed(text);
  for (const std::string& depth : depths) probed += "ro " + depth + " 0.5\n";
  const WellFile file = parse_well(probed);
  ModelOptions with_probes = options;
  with_probes.probes = true;
  const WellResult model = model_well(file, with_probes);
  std::string out(text);
  for (std::size_t p = 0; p < depths.size(); ++p) {
    const HorizonMaturity m = horizon_maturity(model.probes[p].path, RoLaw::waples_1980);
    char line[160];
    std::snprintf(line, sizeof line, "ro %s %.9g %s\ntemperature %s %.9g\n", depths[p].c_str(),
                  m.points.back().ro_easy_pct, std::string(ro_sigma).c_str(), depths[p].c_str(),
                  profile_temperature(model.profile, file.ro[p].depth_km));
    out += line;
  }
  return out;
}

}  // namespace well::study::testing
