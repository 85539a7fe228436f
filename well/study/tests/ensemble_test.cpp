// Ensembles of the well model against what is known of them without the
// program: a posterior in closed form, the strata of a Latin hypercube of
// the well's priors, the percentiles of a Monte Carlo run whose outputs are
// a known distribution, and the priors a parameter's meaning admits.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <initializer_list>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "well/inference/chain_diagnostics.h"
#include "well/inference/ensemble_sampler.h"
#include "well/model/calibration.h"
#include "well/study/posterior_run.h"
#include "well/study/prior_set.h"
#include "well/study/sample_run.h"
#include "well/study/tests/study_wells.h"

namespace well::study {
namespace {

// The priors in force for the well with these --prior options.
std::vector<Prior> priors_for(const WellFile& file, std::initializer_list<const char*> options) {
  std::vector<Prior> given;
  for (const char* text : options) {
    auto prior = parse_prior_option(text);
    if (auto* error = std::get_if<StudyError>(&prior)) throw std::runtime_error(error->message);
    given.push_back(std::get<Prior>(std::move(prior)));
  }
  auto resolved = resolve_priors(given, file);
  if (auto* error = std::get_if<StudyError>(&resolved)) throw std::runtime_error(error->message);
  return std::get<std::vector<Prior>>(std::move(resolved));
}

// A factor and a heat flow must stay above 0: a lognormal, whose support
// is (0, infinity), suits them; a uniform from 0 reaches 0 and does not.
TEST(EnsemblePriors, ALognormalSuitsAFactorAndAHeatFlowAUniformFromZeroDoesNot) {
  struct Case {
    std::string_view well;
    const char* option;
    bool accepted;
  };
  const Case cases[] = {
      {testing::gradient_well, "gradient=lognormal(1,0.2)", true},
      {testing::heatflow_well, "heatflow=lognormal(1,0.2)", true},
      {testing::heatflow_well, "heatflow@1=lognormal(65,0.3)", true},
      {testing::gradient_well, "gradient=uniform(0,2)", false},
      {testing::heatflow_well, "heatflow@1=triangular(0,60,90)", false},
  };
  for (const Case& c : cases) {
    const WellFile file = testing::parse_well(c.well);
    auto prior = std::get<Prior>(parse_prior_option(c.option));
    const auto resolved = resolve_priors(std::span<const Prior>(&prior, 1), file);
    EXPECT_EQ(std::holds_alternative<std::vector<Prior>>(resolved), c.accepted) << c.option;
    if (const auto* priors = std::get_if<std::vector<Prior>>(&resolved)) {
      // Every draw lies above 0, the lowest ones too.
      EXPECT_GT(prior_value(priors->front(), 1e-300), 0.0) << c.option;
      EXPECT_GT(prior_value(priors->front(), 0.0), 0.0) << c.option;
    }
  }
}

// A gradient of 30 C/km and four temperatures, three with sigmas of their
// own: today's temperature at depth z is surface + G z, whatever the
// surface temperature, so the misfit is quadratic in it.
constexpr std::string_view thermal_well = R"(title Closed-form posterior
units m
regime 10 20 30
unit A 10 0 4000 shale
temperature 500 40 2
temperature 1500 62
temperature 2500 100 4
temperature 3500 125 3
)";
constexpr double thermal_gradient = 30.0;  // C/km

// With a flat prior, the posterior of the surface temperature s is then
// normal: exp(-1/2 sum w_i (T_i - G z_i - s)^2), w_i = 1 / sigma_i^2, has
// mean sum w_i (T_i - G z_i) / sum w_i and variance 1 / sum w_i. The prior
// uniform(-50,100) cuts it 30 sd and more from its mean (23.1 C, sd 1.47 C):
// what it leaves out, P(|Z| > 30) < 1e-190, changes neither moment.
TEST(EnsemblePosterior, TheSurfaceTemperatureOfAGradientWellHasItsClosedFormPosterior) {
  const WellFile file = testing::parse_well(thermal_well);
  double weights = 0, weighted = 0;
  for (const TemperatureMeasurement& t : file.temperatures) {
    const double w = 1.0 / (t.sigma * t.sigma);
    weights += w;
    weighted += w * (t.temperature_c - thermal_gradient * t.depth_km);
  }
  const double mean = weighted / weights;
  const double variance = 1.0 / weights;
  const double sd = std::sqrt(variance);

  // The premise: the model's temperature at each depth is s + G z.
  ModelOptions at;
  at.surface_c = 7.0;
  at.probes = true;
  for (const CalibrationRow& row : calibration_rows(file, model_well(file, at), RoLaw::waples_1980))
    EXPECT_NEAR(row.modelled, 7.0 + thermal_gradient * row.depth_km, 1e-9) << row.depth;

  PosteriorRun run;
  run.priors = priors_for(file, {"surface=uniform(-50,100)"});
  ASSERT_GT((mean - run.priors[0].low) / sd, 30.0);
  ASSERT_GT((run.priors[0].high - mean) / sd, 30.0);
  run.evaluations = 64000;  // 16 walkers x 4000 steps, the last 2000 kept
  run.seed = 11;
  run.threads = 4;
  const PosteriorResult result = run_posterior(file, {}, RoLaw::waples_1980, run);
  ASSERT_EQ(result.posteriors.size(), 1u);
  const ParameterPosterior& posterior = result.posteriors[0];
  EXPECT_TRUE(result.converged);

  const std::vector<double> draws = inference::position_draws(result.chain, 0, result.burn_in);
  double draws_mean = 0;
  for (const double x : draws) draws_mean += x;
  draws_mean /= static_cast<double>(draws.size());
  std::vector<double> squares;
  double draws_variance = 0;
  for (const double x : draws) {
    squares.push_back((x - draws_mean) * (x - draws_mean));
    draws_variance += squares.back();
  }
  draws_variance /= static_cast<double>(draws.size() - 1);

  // Monte Carlo errors from the chain's effective sample size: of the mean
  // sd / sqrt(ESS); of the q-quantile of a normal, sqrt(q (1 - q)) / phi(z_q)
  // sd / sqrt(ESS) (the bulk ESS for P50, the tail ESS for P10 and P90); of
  // the variance, the sd of (x - mean)^2 (sqrt(2) variance for a normal)
  // over the root of the squares' own ESS. Each within 4 of them.
  const double ess = posterior.diagnostics.ess_bulk;
  ASSERT_GT(ess, 1000.0);
  const double ess_squares = inference::diagnose(squares, result.chain.walkers).ess_bulk;
  ASSERT_GT(ess_squares, 1000.0);
  EXPECT_NEAR(draws_mean, mean, 4 * sd / std::sqrt(ess));
  EXPECT_NEAR(draws_variance / variance, 1.0, 4 * std::sqrt(2.0) / std::sqrt(ess_squares));
  const boost::math::normal_distribution<double> normal(mean, sd);
  for (const auto& [q, p] :
       {std::pair{0.1, posterior.p10}, {0.5, posterior.p50}, {0.9, posterior.p90}}) {
    const double z = boost::math::quantile(normal, q);
    const double q_ess = q == 0.5 ? ess : posterior.diagnostics.ess_tail;
    const double se = std::sqrt(q * (1 - q)) / boost::math::pdf(normal, z) / std::sqrt(q_ess);
    EXPECT_NEAR(p, z, 4 * se) << "q " << q;
  }
}

// The priors of three parameters of the study well, uniform.
std::vector<Prior> three_uniform_priors(const WellFile& file) {
  return priors_for(
      file, {"gradient=uniform(0.5,2)", "surface=uniform(5,25)", "erosion:1=uniform(0,600)"});
}

// A Latin hypercube of N draws puts exactly one in each of the N equal
// strata of every prior (uniform: the stratum of a value v of uniform(a,b)
// is floor(N (v - a) / (b - a))); and a shard's rows are those rows of the
// whole design, for a Latin hypercube (whose strata are the whole N's) and
// a Monte Carlo one alike.
TEST(EnsembleDesign, ALatinHypercubeOfTheWellsPriorsHoldsOneDrawInEveryStratum) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  SampleRun run;
  run.priors = three_uniform_priors(file);
  run.count = 997;
  run.latin_hypercube = true;
  run.seed = 5;
  run.range = {0, run.count};
  const std::vector<double> whole = design_values(run);
  const std::size_t dims = run.priors.size();
  ASSERT_EQ(whole.size(), run.count * dims);
  for (std::size_t d = 0; d < dims; ++d) {
    const auto& uniform = std::get<inference::Uniform>(run.priors[d].distribution);
    std::vector<int> held(run.count, 0);
    for (std::size_t i = 0; i < run.count; ++i) {
      const double v = whole[i * dims + d];
      ASSERT_GT(v, uniform.low);
      ASSERT_LT(v, uniform.high);
      const auto stratum = static_cast<std::size_t>(std::floor(
          static_cast<double>(run.count) * (v - uniform.low) / (uniform.high - uniform.low)));
      ASSERT_LT(stratum, run.count);
      ++held[stratum];
    }
    for (std::size_t k = 0; k < run.count; ++k)
      ASSERT_EQ(held[k], 1) << parameter_name(run.priors[d].parameter) << " stratum " << k;
  }

  for (const bool latin : {true, false}) {
    run.latin_hypercube = latin;
    run.range = {0, run.count};
    const std::vector<double> all = design_values(run);
    for (const std::size_t shards : {3u, 7u}) {
      for (std::size_t k = 1; k <= shards; ++k) {
        run.range = shard_range(run.count, {k, shards});
        const std::vector<double> part = design_values(run);
        const std::vector<double> rows(all.begin() + static_cast<long>(run.range.begin * dims),
                                       all.begin() + static_cast<long>(run.range.end * dims));
        EXPECT_EQ(part, rows) << (latin ? "Latin hypercube" : "Monte Carlo") << " shard " << k
                              << "/" << shards;
      }
    }
  }
}

// With surface = uniform(a, b) on a gradient well, a horizon's temperature
// today is s + G z: uniform on [a + G z, b + G z], whose q-quantile is
// a + (b - a) q + G z. The sample quantile of n draws has the standard
// error sqrt(q (1 - q) / n) / f, f = 1 / (b - a) the density; P10, P50 and
// P90 of every horizon, and of the parameter itself, within 4 of them.
TEST(EnsembleSamples, MonteCarloPercentilesOfAUniformSurfaceAreThoseOfAUniform) {
  const WellFile file = testing::parse_well(testing::gradient_well);
  const double a = 5, b = 25;
  SampleRun run;
  run.priors = priors_for(file, {"surface=uniform(5,25)"});
  run.count = 20000;
  run.seed = 3;
  run.range = {0, run.count};
  run.threads = 4;
  std::ostringstream csv;
  const std::vector<ColumnSummary> summaries =
      run_samples(file, {}, RoLaw::waples_1980, run, csv, true);
  const double gradient = file.regimes.back().value;  // today's regime, C/km
  ASSERT_EQ(gradient, 27.0);

  std::map<std::string, double> depth_km;
  for (const HorizonPath& horizon : model_well(file, {}).horizons)
    depth_km[horizon.name] = horizon.present_depth_km;
  std::size_t checked = 0;
  for (const ColumnSummary& row : summaries) {
    const bool parameter = row.quantity == "surface";
    if (!parameter && row.quantity != "temperature_c") continue;
    const double shift = parameter ? 0.0 : gradient * depth_km.at(row.horizon);
    EXPECT_EQ(row.reached, 1.0) << row.horizon;
    const double n = static_cast<double>(run.count);
    for (const auto& [q, p] : {std::pair{0.1, row.p10}, {0.5, row.p50}, {0.9, row.p90}}) {
      const double se = (b - a) * std::sqrt(q * (1 - q) / n);
      EXPECT_NEAR(p, a + (b - a) * q + shift, 4 * se) << row.horizon << " q " << q;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 1 + depth_km.size());
  // One row a draw after the header.
  const std::string text = csv.str();
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), run.count + 1);
}

}  // namespace
}  // namespace well::study
