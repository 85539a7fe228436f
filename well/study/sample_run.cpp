/*
 * Evaluates many variants of one well, either drawn at random from the priors or moved one
 * parameter at a time, and turns the results into CSV text. For the random runs, unit-interval
 * numbers become parameter values, a team of threads evaluates them block by block, and the
 * calling thread writes the rows and fills the summary columns. The one-at-a-time runs use a
 * single evaluator and keep their outputs in layout order, which the CSV writer relies on to name
 * each value.
 */
#include "well/study/sample_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "text/csv_record.h"
#include "text/number_text.h"
#include "well/inference/latin_hypercube.h"
#include "well/inference/work_team.h"
#include "well/study/model_outputs.h"

namespace well::study {

std::vector<double> design_values(const SampleRun& run) {
  const std::size_t dims = run.priors.size();
  std::vector<double> u =
      run.latin_hypercube
          ? inference::latin_hypercube_rows(run.count, dims, run.seed, run.range.begin,
                                            run.range.end)
          : inference::monte_carlo_uniforms(run.range.begin, run.range.end, dims, run.seed);
  // The values lie row after row, so i % dims is the parameter: with 3 priors, element 7 is
  // parameter 1 of row 2. The conversion is done in place.
  for (std::size_t i = 0; i < u.size(); ++i) u[i] = prior_value(run.priors[i % dims], u[i]);
  return u;
}

std::vector<ColumnSummary> run_samples(const WellFile& file, const ModelOptions& options, RoLaw law,
                                       const SampleRun& run, std::ostream& out, bool summarise) {
  const std::vector<StudyParameter> parameters = prior_parameters(run.priors);
  const std::size_t total = run.range.end - run.range.begin;
  // No more threads than draws, and at least one even for an empty range or a thread count of 0,
  // because the layout is taken from the first evaluator. 8 threads asked for 3 draws give 3.
  const unsigned workers =
      static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(run.threads, total)));
  // One evaluator a thread, copies of the first (its layout worked out once).
  std::vector<ModelEvaluator> evaluators(workers, ModelEvaluator(file, options, law, parameters));
  // A reference into the first evaluator: the vector must not grow or shrink while the layout is
  // in use.
  const OutputLayout& layout = evaluators.front().layout();
  const bool measured = evaluators.front().has_measurements();
  const std::size_t dims = parameters.size();
  const std::size_t width = layout.size();
  const std::vector<double> values = design_values(run);

  out << ensemble_header(samples_first_column, parameters, layout);
  // Columns of the summary: parameters, misfit, outputs.
  std::vector<std::vector<float>> columns(summarise ? dims + 1 + width : 0);
  // Sized in full beforehand, so that each draw is stored at its own index i, whichever block it
  // falls in.
  for (auto& column : columns) column.resize(total);

  // Blocks of draws: the team's threads share a block's models, then its
  // rows are written in order; memory stays that of one block. The team
  // is started once for all the blocks.
  const std::size_t block = 64 * static_cast<std::size_t>(workers);
  // These buffers are reused from block to block and indexed by the place in the block, not by the
  // draw. With 4 workers a block is 256 models, so 600 draws run as 256, 256 and 88, and the last
  // block leaves the rest of the buffers untouched.
  std::vector<std::string> rows(block);
  std::vector<double> outputs(block * width);
  std::vector<Misfit> misfits(block);
  inference::WorkTeam team(workers);
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t first = 0; first < total; first += block) {
    const std::size_t n = std::min(block, total - first);
    // k is the place in the block and w the worker. A call writes to slot k of the three buffers
    // and to evaluator w, and reads the shared values, so the models need no lock as long as no
    // two threads share a k or a w.
    team.run(n, [&](std::size_t k, unsigned w) {
      const std::size_t i = first + k;
      const std::span<const double> x(values.data() + i * dims, dims);
      const std::span<double> row(outputs.data() + k * width, width);
      evaluators[w].evaluate(x, row, misfits[k]);
      std::string& text = rows[k];
      // The string still holds a row of the previous block, and the row is built by appending.
      text.clear();
      // The number is that of the draw in the whole design: a range beginning at 100 has 101 on
      // its first row, so the rows of different shards keep distinct numbers.
      text += std::to_string(run.range.begin + i + 1);
      append_ensemble_row(text, x, misfits[k], measured, row);
    });
    for (std::size_t k = 0; k < n; ++k) out << rows[k];
    if (summarise) {
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = first + k;
        for (std::size_t d = 0; d < dims; ++d)
          columns[d][i] = static_cast<float>(values[i * dims + d]);
        // A misfit that is infinite, or that has no measurements behind it, enters the summary as
        // NaN. The row in the CSV was given the misfit unchanged.
        const double m = misfits[k].combined;
        columns[dims][i] = static_cast<float>(
            measured && std::isfinite(m) ? m : std::numeric_limits<double>::quiet_NaN());
        for (std::size_t c = 0; c < width; ++c)
          columns[dims + 1 + c][i] = static_cast<float>(outputs[k * width + c]);
      }
    }
    // Called on the calling thread between blocks, once the block's rows are written, so the
    // callback needs no lock against the workers. Its count is relative to this range.
    if (run.progress)
      run.progress(first + n,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (!summarise) return {};
  return summarise_columns(parameters, measured, layout, columns);
}

Tornado tornado(const WellFile& file, const ModelOptions& options, RoLaw law,
                const std::vector<Prior>& priors) {
  Tornado result;
  const std::vector<StudyParameter> parameters = prior_parameters(priors);
  ModelEvaluator evaluator(file, options, law, parameters);
  result.layout = evaluator.layout();
  std::vector<double> base;
  base.reserve(priors.size());
  // The probability 0.5 gives each prior's median; 0.1 and 0.9 below give the ends of its swing.
  for (const Prior& prior : priors) base.push_back(prior_value(prior, 0.5));
  Misfit misfit;
  result.at_base.resize(result.layout.size());
  evaluator.evaluate(base, result.at_base, misfit);
  for (std::size_t i = 0; i < priors.size(); ++i) {
    Swing swing;
    swing.parameter = parameters[i];
    swing.base = base[i];
    swing.low = prior_value(priors[i], 0.1);
    swing.high = prior_value(priors[i], 0.9);
    // A fresh copy for each parameter, so that the previous one is back at its base value before
    // this one moves.
    std::vector<double> x = base;
    x[i] = swing.low;
    swing.at_low.resize(result.layout.size());
    evaluator.evaluate(x, swing.at_low, misfit);
    x[i] = swing.high;
    swing.at_high.resize(result.layout.size());
    evaluator.evaluate(x, swing.at_high, misfit);
    result.swings.push_back(std::move(swing));
  }
  return result;
}

std::string tornado_csv(const Tornado& tornado) {
  std::string text = tornado_header;
  text += text::csv_line_end;
  const OutputLayout& layout = tornado.layout;
  // NaN becomes an empty cell.
  const auto number = [](double v) {
    return std::isnan(v) ? std::string() : text::rounded_text(v, 6);
  };
  for (const Swing& swing : tornado.swings) {
    // Runs through the outputs without restarting at a new horizon, in step with the two loops.
    // Within a horizon, place 0 is the reflectance, 1 the temperature, and from 2 on the times of
    // the thresholds. With 5 outputs per horizon, the second horizon's first threshold is output
    // 7.
    std::size_t at = 0;
    for (const std::string& horizon : layout.horizons) {
      for (std::size_t q = 0; q < layout.per_horizon(); ++q, ++at) {
        text::append_csv_field(text, parameter_name(swing.parameter));
        text += ',' + text::shortest_text(swing.low) + ',' + text::shortest_text(swing.high) + ',';
        text::append_csv_field(text, horizon);
        // The second comma closes the quantity and leaves the threshold cell empty, as for the
        // temperature, so that every row has the nine columns of the header.
        if (q == 0) {
          text += ",ro_easy_pct,";
        } else if (q == 1) {
          text += ",temperature_c,";
        } else {
          const Threshold& threshold = layout.thresholds[q - 2];
          text += ',';
          text += measure_name(threshold.measure);
          text += "_time_ma,";
          text += text::shortest_text(threshold.value);
        }
        text += ',' + number(swing.at_low[at]) + ',' + number(tornado.at_base[at]) + ',' +
                number(swing.at_high[at]);
        text += text::csv_line_end;
      }
    }
  }
  return text;
}

}  // namespace well::study
