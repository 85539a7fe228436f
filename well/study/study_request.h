// What the study options of burial-well ask for (--fit, --sweep, --shard,
// --threads, --plot, --ro): each option's value read into one request, and
// the checks that the options stand with each other and with the well.
// The command's option table calls these setters itself; a refusal is a
// StudyError, which the command reports as it does its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "well/maturity/horizon_maturity.h"
#include "well/model/well_file.h"
#include "well/study/prior_set.h"
#include "well/study/study_options.h"

namespace well::study {

struct StudyRequest {
  std::vector<FitTarget> fit;  // none: no fit
  std::optional<SweepSpec> sweep;
  std::optional<Shard> shard;
  unsigned threads = 0;  // 0: every core
  bool plot = false;
  bool output_dir_given = false;           // -o DIR: the diagram goes to files there
  Measure shading = Measure::ro_easy_pct;  // --ro easy|tti: how the windows are shaded
  bool shading_given = false;
  // The ensembles: --prior NAME=DIST (again for each parameter), --sample N
  // [--lhs], --posterior N [--walkers W], --seed S.
  std::vector<Prior> priors;
  std::size_t sample = 0;  // 0: none
  bool latin_hypercube = false;
  std::size_t posterior = 0;  // models of the chain; 0: none
  std::size_t walkers = 0;    // 0: the default for the parameters
  std::optional<std::uint64_t> seed;
};

// The most models an ensemble may run.
inline constexpr std::size_t max_ensemble_models = 100'000'000;

// Each option's value read into the request; a StudyError (status 2) when
// it is wrong. --plot takes no value and is never wrong.
std::optional<StudyError> set_fit(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_sweep(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_shard(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_threads(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_plot(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_shading(StudyRequest& request, std::string_view value);

std::optional<StudyError> set_prior(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_sample(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_lhs(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_posterior(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_walkers(StudyRequest& request, std::string_view value);
std::optional<StudyError> set_seed(StudyRequest& request, std::string_view value);

// Options that need another: --shard and --threads need --sweep, --ro
// needs --plot (status 2).
std::optional<StudyError> check_request(const StudyRequest& request);
// The priors of an ensemble in force for the well (resolve_priors), and
// what a chain needs of them: each with a density, at least twice as many
// walkers as parameters, measured data for a likelihood.
std::variant<std::vector<Prior>, StudyError> ensemble_priors(const StudyRequest& request,
                                                             const WellFile& file);

// What the well must hold for the request: the erosion named, measured
// data to fit against, a fit's intervals within what the well can take (an
// erosion no thicker than the units laid down before it, the erosions at
// the high ends of their intervals all at once) (status 1).
std::optional<StudyError> check_request(const StudyRequest& request, const WellFile& file);

}  // namespace well::study
