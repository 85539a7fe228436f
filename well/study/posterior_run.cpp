/*
 * Samples the parameters of a well model with an ensemble of walkers and turns the chain into
 * percentiles, diagnostics, a table and messages. run_posterior builds the target that the sampler
 * calls, finds a start for each walker, runs the chain and summarises its kept steps; the
 * functions after it only read that result. Each state carries the misfit and then the model's
 * outputs as extras, an order relied on from the target through the summaries to the table.
 */
#include "well/study/posterior_run.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/inference/random_stream.h"
#include "well/study/model_outputs.h"
#include "well/study/study_options.h"

namespace well::study {

namespace {

constexpr double minus_infinity = -std::numeric_limits<double>::infinity();
// Draws of the priors tried for each walker's start before giving up.
constexpr int start_tries = 1000;

// The priors are taken as independent, so their log densities add. The range test is written as a
// negation so that a NaN coordinate, which fails both comparisons, is refused as well.
double log_prior(const std::vector<Prior>& priors, std::span<const double> x) {
  double sum = 0;
  for (std::size_t i = 0; i < priors.size(); ++i) {
    if (!(x[i] >= priors[i].low && x[i] <= priors[i].high)) return minus_infinity;
    sum += inference::log_density(priors[i].distribution, x[i]);
  }
  return sum;
}

// Whether a parameter's chain meets the thresholds of trust.
bool trusted(const inference::ChainDiagnostics& d) {
  // A NaN diagnostic fails its comparison, so it counts against the chain.
  return d.r_hat < r_hat_limit && d.ess_bulk >= ess_minimum && d.ess_tail >= ess_minimum;
}

std::string number(double value) {
  return text::rounded_text(value, 4);
}

}  // namespace

std::size_t walkers_for(std::size_t dims) {
  const std::size_t w = std::max<std::size_t>(16, 4 * dims);
  return w + w % 2;
}

PosteriorResult run_posterior(const WellFile& file, const ModelOptions& options, RoLaw law,
                              const PosteriorRun& run) {
  PosteriorResult result;
  result.parameters = prior_parameters(run.priors);
  const unsigned threads = std::max(1u, run.threads);
  // One evaluator a thread, copies of the first (its layout worked out once).
  std::vector<ModelEvaluator> evaluators(threads,
                                         ModelEvaluator(file, options, law, result.parameters));
  result.layout = evaluators.front().layout();
  const std::size_t dims = result.parameters.size();
  const std::size_t width = result.layout.size();
  const std::size_t walkers = run.walkers != 0 ? run.walkers : walkers_for(dims);
  // The value is the log prior less the misfit. The thread number picks the evaluator, so threads
  // with different numbers do not share one.
  const inference::LogTarget target = [&](std::span<const double> x, std::span<double> extras,
                                          unsigned thread) {
    const double prior = log_prior(run.priors, x);
    // Where the prior rules a point out the model is not run; its extras become NaN so that
    // nothing from an earlier call stays in them.
    if (!std::isfinite(prior)) {
      std::fill(extras.begin(), extras.end(), std::numeric_limits<double>::quiet_NaN());
      return minus_infinity;
    }
    Misfit misfit;
    evaluators[thread].evaluate(x, extras.subspan(1), misfit);
    extras[0] = misfit.combined;
    return std::isfinite(misfit.combined) ? prior - misfit.combined : minus_infinity;
  };

  // The walkers start at draws of the priors that have a likelihood: draw
  // k of walker w from its own stream.
  std::vector<double> initial(walkers * dims);
  std::vector<double> extras(1 + width);
  for (std::size_t w = 0; w < walkers; ++w) {
    bool found = false;
    for (int k = 0; k < start_tries && !found; ++k) {
      // The stream is chosen by the seed, the walker and the try, so the starts do not depend on
      // the number of threads. The loop stops at the first finite target, which leaves that draw
      // in initial.
      auto generator = inference::random_stream(run.seed, w, 1 + static_cast<std::uint64_t>(k));
      for (std::size_t d = 0; d < dims; ++d)
        initial[w * dims + d] = prior_value(run.priors[d], inference::open_unit(generator));
      found = std::isfinite(target({initial.data() + w * dims, dims}, extras, 0));
    }
    if (!found)
      throw StudyFailure(StudyError{
          1, "--posterior: no draw of the priors gives a misfit that is a number (" +
                 std::to_string(start_tries) + " tried for walker " + std::to_string(w + 1) + ")"});
  }

  inference::EnsembleSettings settings;
  settings.walkers = walkers;
  // Rounded up to whole steps: 1000 models with 16 walkers become 63 steps, 1008 models. There are
  // at least 2, so that halving leaves one step of burn-in and one kept.
  settings.steps = std::max<std::size_t>(2, (run.evaluations + walkers - 1) / walkers);
  settings.seed = run.seed;
  settings.threads = threads;
  const auto start = std::chrono::steady_clock::now();
  const auto progress = [&](std::size_t steps_done) {
    if (run.progress)
      run.progress(steps_done * walkers,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };
  result.chain = inference::run_ensemble(target, initial, 1 + width, settings, progress);
  // An odd count keeps the larger part: 63 steps give a burn-in of 31 and 32 kept.
  result.burn_in = settings.steps / 2;

  // Columns of the kept steps: parameters, misfit, outputs.
  std::vector<std::vector<float>> columns(dims + 1 + width);
  result.converged = true;
  for (std::size_t d = 0; d < dims; ++d) {
    const std::vector<double> draws = inference::position_draws(result.chain, d, result.burn_in);
    // The columns hold floats, so the percentiles carry about seven digits; the diagnostics below
    // read the doubles.
    columns[d].assign(draws.begin(), draws.end());
    ParameterPosterior posterior;
    posterior.parameter = result.parameters[d];
    posterior.diagnostics = inference::diagnose(draws, walkers);
    result.converged = result.converged && trusted(posterior.diagnostics);
    result.posteriors.push_back(posterior);
  }
  for (std::size_t e = 0; e < 1 + width; ++e) {
    const std::vector<double> draws = inference::extra_draws(result.chain, e, result.burn_in);
    columns[dims + e].assign(draws.begin(), draws.end());
  }
  result.summaries = summarise_columns(result.parameters, true, result.layout, columns);
  // The first dims summaries are the parameters in the same order, so this must follow
  // summarise_columns; the report and the plot then show the same percentiles as the summaries.
  for (std::size_t d = 0; d < dims; ++d) {
    result.posteriors[d].p10 = result.summaries[d].p10;
    result.posteriors[d].p50 = result.summaries[d].p50;
    result.posteriors[d].p90 = result.summaries[d].p90;
  }
  return result;
}

void write_posterior_csv(const PosteriorResult& result, std::ostream& out) {
  std::string header = ensemble_header("step,walker,kept", result.parameters, result.layout);
  // "misfit" follows the parameters; the log posterior goes before it.
  const std::size_t at = header.find(",misfit,");
  // insert throws std::out_of_range when the text was not found, so ensemble_header must keep a
  // misfit column with another one after it.
  header.insert(at, ",log_posterior");
  out << header;
  const inference::Chain& chain = result.chain;
  const std::size_t dims = chain.dims, extras = chain.extras;
  std::string row;
  Misfit misfit;
  for (std::size_t s = 0; s < chain.steps; ++s) {
    for (std::size_t w = 0; w < chain.walkers; ++w) {
      // States lie step after step, walker by walker within a step: with 16 walkers, s = 2 and w =
      // 3 give state 35.
      const std::size_t state = s * chain.walkers + w;
      row = std::to_string(s + 1) + ',' + std::to_string(w + 1) + ',' +
            (s >= result.burn_in ? '1' : '0');
      const double* x = chain.position.data() + state * dims;
      const double* e = chain.extra.data() + state * extras;
      for (std::size_t d = 0; d < dims; ++d) {
        row += ',';
        row += text::shortest_text(x[d]);
      }
      row += ',';
      row += text::shortest_text(chain.log_density[state]);
      misfit.combined = e[0];
      // The parameter values are in the row already, so the second argument is empty; e + 1 passes
      // over the misfit to the outputs.
      append_ensemble_row(row, {}, misfit, true, {e + 1, extras - 1});
      out << row;
    }
  }
}

std::string posterior_report(const PosteriorResult& result, const WellFile& file) {
  const inference::Chain& chain = result.chain;
  std::string text = "\nPosterior (" + std::to_string(chain.walkers) + " walkers x " +
                     std::to_string(chain.steps) +
                     " steps = " + std::to_string(chain.walkers * chain.steps) +
                     " models, the first " + std::to_string(result.burn_in) +
                     " steps left out as burn-in; acceptance " + number(chain.acceptance_rate()) +
                     "; the chain in posterior.csv):\n";
  for (const ParameterPosterior& p : result.posteriors) {
    std::string unit = parameter_unit(p.parameter, file);
    // The space goes with the unit, so a parameter without one leaves no double space before the
    // bracket.
    if (!unit.empty()) unit.insert(0, " ");
    text += "  ";
    text += describe_parameter(p.parameter);
    text += ": P10 " + number(p.p10);
    text += ", P50 " + number(p.p50);
    text += ", P90 " + number(p.p90);
    text += unit;
    text += " (R-hat " + text::fixed_text(p.diagnostics.r_hat, 3);
    text += ", effective samples " + text::fixed_text(p.diagnostics.ess_bulk, 0);
    text += " bulk, " + text::fixed_text(p.diagnostics.ess_tail, 0);
    text += " tail)\n";
  }
  text +=
      "Percentiles of every horizon's window times and present-day %Ro in "
      "posterior-uncertainty.csv\n";
  return text;
}

// Uses the same test as run_posterior, so a chain it marked as not converged has at least one
// parameter to name here.
std::string posterior_warning(const PosteriorResult& result) {
  if (result.converged) return {};
  std::string which;
  for (const ParameterPosterior& p : result.posteriors) {
    if (trusted(p.diagnostics)) continue;
    which += (which.empty() ? "" : ", ") + parameter_name(p.parameter);
  }
  return "warning: the chain has not converged for " + which + " (R-hat of " +
         text::shortest_text(r_hat_limit) + " or more, or fewer than " +
         text::shortest_text(ess_minimum) +
         " effective samples): its percentiles are not to be trusted; run longer "
         "(--posterior with more models) or with more walkers\n";
}

}  // namespace well::study
