#include "well/cli/well_options.h"

#include <array>
#include <string>
#include <utility>

#include "well/cli/input_error.h"

namespace well {

void set_compaction(CommandLine& line, std::string_view value) {
  if (value != "porosity" && value != "none")
    usage_error("--compaction " + std::string(value) + ": expected porosity or none");
  line.compaction = std::string(value);
}

void check_well_options(const CommandLine& line) {
  if (!line.well_file) {
    const study::StudyRequest& s = line.study;
    const std::array<std::pair<bool, std::string_view>, 13> well_only = {{
        {!line.compaction.empty(), "--compaction"},
        {!s.fit.empty(), "--fit"},
        {s.sweep.has_value(), "--sweep"},
        {s.shard.has_value(), "--shard"},
        {s.threads != 0, "--threads"},
        {s.plot, "--plot"},
        {s.shading_given, "--ro"},
        {!s.priors.empty(), "--prior"},
        {s.sample != 0, "--sample"},
        {s.latin_hypercube, "--lhs"},
        {s.posterior != 0, "--posterior"},
        {s.walkers != 0, "--walkers"},
        {s.seed.has_value(), "--seed"},
    }};
    for (const auto& [given, name] : well_only)
      if (given) usage_error(std::string(name) + " goes with a well file (burial-well WELL) only");
  }
  refuse_if(study::check_request(line.study));
}

}  // namespace well
