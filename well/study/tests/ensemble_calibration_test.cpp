// Simulation-based calibration of the well's posterior (Talts, Betancourt,
// Simpson, Vehtari and Gelman 2018, "Validating Bayesian inference
// algorithms with simulation-based calibration", arXiv:1804.06788): the
// parameters drawn from their priors, measurements made from the model at
// them with the errors their sigmas state, the posterior from
// run_posterior; the rank of each true value among L draws of its
// posterior is uniform on 0..L exactly when run_posterior draws from the
// posterior that the priors and the misfit define. The whole chain of the
// program is under test: the priors' densities and bounds, the misfit as
// the negative log likelihood, the sampler, the kept half.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "well/inference/random_stream.h"
#include "well/inference/tests/test_draws.h"
#include "well/inference/work_team.h"
#include "well/model/calibration.h"
#include "well/study/posterior_run.h"
#include "well/study/prior_set.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

// Two units over 60 Myr under one gradient regime, five temperatures and
// three %Ro (their values made for each replication; the sigmas are the
// defaults: 5 C, 0.1 in ln %Ro), in steps of 2 Myr: a model with its misfit costs
// some 10 microseconds.
constexpr std::string_view calibration_well = R"(title Calibration well
units m
regime 60 20 30
unit Lower 60 30 1500 shale
unit Upper 30 0 1500 sandstone
temperature 300 30
temperature 900 45
temperature 1500 65
temperature 2100 80
temperature 2800 100
ro 1200 0.4
ro 2000 0.5
ro 2900 0.7
)";

// The priors: the gradient factor lognormal with sigma_ln 0.25, the surface
// temperature normal(20, 6). The posteriors are some four times narrower
// for the factor (sd 0.065) and half as wide for the surface (sd 3.4 C):
// the likelihood leads, so that a fault in it shows (a misfit taken twice,
// a missing 1/2, gives chi-squares of 35 and more here), and the priors'
// densities still count.
const char* const prior_options[] = {"gradient=lognormal(1,0.25)", "surface=normal(20,6)"};

// The chain: the default 16 walkers for 2 parameters, 800 steps, the first
// 400 the burn-in. Its integrated autocorrelation time on these posteriors
// is some 30 to 65 steps: the draws are the walkers of three kept steps 150
// apart (the walkers of one step are independent once the ensemble has
// mixed: the sampler keeps the product of the posteriors), L = 48, ranks
// 0..48, seven bins of seven ranks.
constexpr std::size_t walkers = 16;
constexpr std::size_t steps = 800;
constexpr std::size_t kept_steps[] = {499, 649, 799};
constexpr std::size_t draws = walkers * std::size(kept_steps);
constexpr std::size_t bins = 7;
static_assert((draws + 1) % bins == 0, "every bin holds as many ranks");

ModelOptions model_options() {
  ModelOptions options;
  options.max_step_myr = 2;
  return options;
}

struct Replication {
  std::vector<std::size_t> ranks;  // per parameter, among the draws
  std::vector<bool> covered;       // per parameter: P10 <= truth <= P90
};

// The well with measurements made from the model at `truth`: each
// temperature plus 5 C times a standard normal, each %Ro times exp(0.1
// times one), from the replication's own stream.
WellFile synthetic_well(const WellFile& base, const std::vector<Prior>& priors,
                        const std::vector<double>& truth, inference::RandomStream& generator) {
  ModelOptions options = model_options();
  options.probes = true;
  apply_values(prior_parameters(priors), truth, options);
  const std::vector<CalibrationRow> rows =
      calibration_rows(base, model_well(base, options), RoLaw::waples_1980);
  WellFile file = base;
  std::size_t ro = 0, temperature = 0;
  for (const CalibrationRow& row : rows) {
    const double e = inference::testing::normal_draw(generator);
    if (row.kind == MeasurementKind::ro) {
      RoMeasurement& m = file.ro.at(ro++);
      m.percent = row.modelled * std::exp(m.sigma * e);
    } else {
      TemperatureMeasurement& m = file.temperatures.at(temperature++);
      m.temperature_c = row.modelled + m.sigma * e;
    }
  }
  if (ro != file.ro.size() || temperature != file.temperatures.size())
    throw std::logic_error("a measurement without its row");
  return file;
}

Replication replicate(const WellFile& base, const std::vector<Prior>& priors, std::size_t r) {
  inference::RandomStream generator = inference::random_stream(1804, r);
  std::vector<double> truth;
  truth.reserve(priors.size());
  for (const Prior& prior : priors) truth.push_back(prior_value(prior, open_unit(generator)));
  const WellFile file = synthetic_well(base, priors, truth, generator);

  PosteriorRun run;
  run.priors = priors;
  run.evaluations = walkers * steps;
  run.seed = 6788 + r;
  const PosteriorResult result = run_posterior(file, model_options(), RoLaw::waples_1980, run);
  if (result.chain.walkers != walkers || result.chain.steps != steps || result.burn_in != 400)
    throw std::logic_error("not the chain the test is made for");

  Replication out;
  for (std::size_t d = 0; d < priors.size(); ++d) {
    std::size_t rank = 0;
    for (const std::size_t step : kept_steps)
      for (std::size_t w = 0; w < walkers; ++w)
        if (result.chain.position[(step * walkers + w) * priors.size() + d] < truth[d]) ++rank;
    out.ranks.push_back(rank);
    const ParameterPosterior& p = result.posteriors[d];
    out.covered.push_back(p.p10 <= truth[d] && truth[d] <= p.p90);
  }
  return out;
}

// Under AddressSanitizer (a Debug build, some 30 times slower) the test
// runs 35 replications alone, five ranks expected in each bin: enough for
// the sanitizer to see every path, and within the test's time.
#if defined(__SANITIZE_ADDRESS__)
#define WELL_STUDY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WELL_STUDY_SANITIZED 1
#endif
#endif
#ifdef WELL_STUDY_SANITIZED
constexpr std::size_t replications = 35;
#else
constexpr std::size_t replications = 210;
#endif

// 210 replications (30 ranks expected in each bin). For each parameter:
// Pearson's chi-square of the bins over 6 degrees of freedom not beyond its
// 0.001 upper tail; and the number of 80 % intervals P10..P90 (of the kept
// half) holding the truth within the central 0.999 of Binomial(210, 0.8),
// 147 to 186 of them. The seeds are fixed, so the verdict repeats; the
// replications are spread over a few threads, each rank its own.
TEST(EnsembleCalibration, RanksOfTheTrueParametersAmongPosteriorDrawsAreUniform) {
  const WellFile base = testing::parse_well(calibration_well);
  std::vector<Prior> given;
  for (const char* text : prior_options) given.push_back(std::get<Prior>(parse_prior_option(text)));
  const auto resolved = resolve_priors(given, base);
  ASSERT_TRUE(std::holds_alternative<std::vector<Prior>>(resolved));
  const auto& priors = std::get<std::vector<Prior>>(resolved);

  std::vector<Replication> results(replications);
  inference::WorkTeam team(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  team.run(replications,
           [&](std::size_t r, unsigned /*thread*/) { results[r] = replicate(base, priors, r); });

  const boost::math::binomial_distribution<double> coverage(replications, 0.8);
  const double fewest = boost::math::quantile(coverage, 0.0005);
  const double most = boost::math::quantile(boost::math::complement(coverage, 0.0005));
  for (std::size_t d = 0; d < priors.size(); ++d) {
    const std::string name = parameter_name(priors[d].parameter);
    std::vector<double> counts(bins, 0.0);
    double covered = 0;
    for (const Replication& r : results) {
      ASSERT_LE(r.ranks[d], draws);
      counts[r.ranks[d] / ((draws + 1) / bins)] += 1;
      covered += r.covered[d] ? 1 : 0;
    }
    const double expected = static_cast<double>(replications) / bins;
    double chi_square = 0;
    for (const double count : counts)
      chi_square += (count - expected) * (count - expected) / expected;
    const double p = boost::math::cdf(boost::math::complement(
        boost::math::chi_squared_distribution<double>(bins - 1), chi_square));
    std::string histogram;
    for (const double count : counts) histogram += " " + std::to_string(static_cast<int>(count));
    EXPECT_GT(p, 0.001) << name << ": chi-square " << chi_square << ", bins" << histogram;
    EXPECT_GE(covered, fewest) << name;
    EXPECT_LE(covered, most) << name;
  }
}

}  // namespace
}  // namespace well::study
