/*
 * Runs the one ensemble a request asks for, either a sample of models or a posterior chain, and
 * writes its tables, its report and, if wanted, its pictures. Both branches start from the same
 * resolved priors, thread count and seed, then pass a run description to the engine and turn the
 * returned column summaries into CSV and text. The report helpers depend on the order of those
 * summaries: parameters first, then each horizon's values of today ahead of its times. Pictures
 * come last, so a failed drawing changes the return value after the tables and report have been
 * produced.
 */
#include "well/study/ensemble_command.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "text/number_text.h"
#include "well/study/band_picture.h"
#include "well/study/history_band.h"
#include "well/study/kept_draws.h"
#include "well/study/posterior_pairs.h"
#include "well/study/posterior_run.h"
#include "well/study/progress.h"
#include "well/study/sample_run.h"
#include "well/study/tornado_chart.h"
#include "well/study/well_view.h"

namespace well::study {

namespace {

// A percentile is NaN when there are no numbers to take it from; it is shown as a dash.
std::string number(double value) {
  return std::isnan(value) ? std::string("-") : text::rounded_text(value, 4);
}

// For every horizon: today's Easy%Ro and, of the onset of early oil (the
// first %Ro threshold), the share of models that reached it and its times.
std::string horizon_table(const std::vector<ColumnSummary>& summaries) {
  std::string text =
      "  horizon: Easy%Ro today P10 / P50 / P90; onset of early oil (Easy%Ro 0.55): "
      "share of models, P10 / P50 / P90 Ma\n";
  // The latest Easy%Ro row, kept until the same horizon's onset row arrives and the two can be
  // printed as one line. This works because summarise_columns puts ro_easy_pct ahead of the times
  // of its horizon.
  const ColumnSummary* ro = nullptr;
  for (const ColumnSummary& row : summaries) {
    if (row.horizon.empty()) continue;
    if (row.quantity == "ro_easy_pct") ro = &row;
    // The threshold is compared as text, so "0.55" must be spelled as shortest_text writes it in
    // the summaries.
    if (row.quantity != "ro_easy_pct_time_ma" || row.threshold != "0.55" || ro == nullptr) continue;
    text += "  " + row.horizon + ": " + number(ro->p10) + " / " + number(ro->p50) + " / " +
            number(ro->p90) + "; " + text::rounded_text(100 * row.reached, 3) + "%";
    // When no model reached the threshold there are no times to give, and the line ends after
    // "0%".
    if (row.reached > 0)
      text += ", " + number(row.p10) + " / " + number(row.p50) + " / " + number(row.p90) + " Ma";
    text += '\n';
  }
  return text;
}

std::string parameter_lines(const std::vector<ColumnSummary>& summaries,
                            const std::vector<Prior>& priors, const WellFile& file) {
  std::string text;
  // Priors and summaries are matched by position, which holds because the summaries begin with the
  // parameters in the priors' order. The rows after them are not read here.
  for (std::size_t i = 0; i < priors.size() && i < summaries.size(); ++i) {
    std::string unit = parameter_unit(priors[i].parameter, file);
    if (!unit.empty()) unit.insert(0, " ");
    text += "  ";
    text += describe_parameter(priors[i].parameter);
    text += " (" + priors[i].origin + "): P10 " + number(summaries[i].p10);
    text += ", P50 " + number(summaries[i].p50);
    text += ", P90 " + number(summaries[i].p90) + unit + "\n";
  }
  return text;
}

constexpr PictureKind tornado_picture{"tornado chart", "tornado chart", "Tornado chart"};
constexpr PictureKind pairs_picture{"posterior's pairs", "posterior's marginals and pairs",
                                    "Posterior marginals and pairs"};
constexpr PictureKind band_picture{"band of histories", "posterior's band of histories",
                                   "Posterior band of histories"};

// Dereferences the context's plot and drawn pointers, so it may be called only when run_ensembles
// has found both set. The same holds for draw_posterior.
int draw_tornado(const WellFile& file, const Tornado& swings, const EnsembleContext& context) {
  const TornadoChart chart = tornado_chart(swings, file);
  const auto draw = [&](const PlotRequest& p) { return plot_tornado(chart, p); };
  return draw_picture(tornado_picture, draw, *context.plot, *context.err, *context.drawn);
}

int draw_posterior(const WellFile& file, const ModelOptions& options, const PosteriorResult& result,
                   const EnsembleContext& context) {
  const PairsPlot pairs = posterior_pairs(result, file);
  const auto draw_pairs = [&](const PlotRequest& p) { return plot_posterior_pairs(pairs, p); };
  // A failure here returns before the band's histories are computed, which saves running those
  // models for nothing.
  if (draw_picture(pairs_picture, draw_pairs, *context.plot, *context.err, *context.drawn) != 0)
    return 1;
  // The band is built from an even selection of the states left after burn-in, while the picture
  // is also told the full number of kept states.
  const std::size_t kept = kept_states(result.chain, result.burn_in);
  const std::vector<double> states =
      kept_positions(result.chain, result.burn_in, even_picks(kept, band_models));
  const BandPicture band = posterior_band_picture(
      history_band(file, options, result.parameters, states), well_title(file), kept);
  const auto draw_band = [&](const PlotRequest& p) { return plot_history_band(band, p); };
  return draw_picture(band_picture, draw_band, *context.plot, *context.err, *context.drawn);
}

}  // namespace

// The out, err and files pointers of the context must be set whenever an ensemble is requested;
// they are dereferenced without a test. If both a sample and a posterior are requested, only the
// sample runs, since its branch always returns.
int run_ensembles(const WellFile& file, const ModelOptions& options, RoLaw law,
                  const StudyRequest& request, const EnsembleContext& context) {
  if (request.sample == 0 && request.posterior == 0) return 0;
  const bool pictures = context.plot != nullptr && context.drawn != nullptr;
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  output::OutputSet& files = *context.files;
  auto resolved = ensemble_priors(request, file);
  if (auto* error = std::get_if<StudyError>(&resolved)) throw StudyFailure(*error);
  const std::vector<Prior>& priors = std::get<std::vector<Prior>>(resolved);
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
  const unsigned threads =
      request.threads != 0 ? request.threads : std::max(1u, std::thread::hardware_concurrency());
  // The default seed is a constant, so a run without a seed can be repeated.
  const std::uint64_t seed = request.seed.value_or(1);

  if (request.sample != 0) {
    SampleRun run;
    run.priors = priors;
    run.count = request.sample;
    run.latin_hypercube = request.latin_hypercube;
    run.seed = seed;
    // Without a shard the request counts as shard 1 of 1, which covers the whole sample.
    run.range = shard_range(run.count, request.shard.value_or(Shard{1, 1}));
    run.threads = threads;
    SweepProgress progress(err, context.err_is_terminal, run.range.end - run.range.begin,
                           "samples");
    double last_seconds = 0;
    // Besides updating the display, this keeps the latest elapsed time, which finish needs once
    // the run is over. It holds references to locals of this block, so run must not outlive them.
    run.progress = [&](std::size_t done, double seconds) {
      progress.update(done, seconds);
      last_seconds = seconds;
    };
    // An explicit shard of 1/1 is treated as a whole sample and gets the percentiles and the
    // tornado as well.
    const bool whole = !request.shard || request.shard->count == 1;
    const std::vector<ColumnSummary> summaries = run_samples(
        file, options, law, run, files.add(context.output_dir / samples_file_name), whole);
    progress.finish(last_seconds);
    const std::string design =
        std::string(run.latin_hypercube ? "Latin hypercube" : "Monte Carlo") + ", seed " +
        std::to_string(seed);
    // With 3 samples over 5 shards, for example, at least two shards must be empty. Handling them
    // here avoids a report such as "models 4 to 3".
    if (!whole && run.range.begin == run.range.end) {
      // More shards than samples: this one's file is the header alone.
      out << "\nSampled no models: shard " << request.shard->index << "/" << request.shard->count
          << " of " << run.count << " models holds none (" << design
          << "); samples.csv holds its header alone\n";
      return 0;
    }
    if (!whole) {
      // The range is zero-based with its end excluded, so 10 to 20 is reported as models 11 to 20.
      out << "\nSampled models " << run.range.begin + 1 << " to " << run.range.end << " of "
          << run.count << " (" << design << "): each in samples.csv\n";
      return 0;
    }
    // Percentiles describe the full sample, so they are written only past the early returns for
    // partial shards.
    files.add(context.output_dir / uncertainty_file_name) << uncertainty_csv(summaries);
    // The swings come from the priors and model runs of their own, not from the sample's rows.
    const Tornado swings = tornado(file, options, law, priors);
    files.add(context.output_dir / tornado_file_name) << tornado_csv(swings);
    out << "\nSampled " << run.count << " models (" << design
        << "; each in samples.csv, percentiles in uncertainty.csv, the one-at-a-time swings in "
           "tornado.csv):\n"
        << parameter_lines(summaries, priors, file) << horizon_table(summaries);
    return pictures ? draw_tornado(file, swings, context) : 0;
  }

  PosteriorRun run;
  run.priors = priors;
  run.evaluations = request.posterior;
  run.walkers = request.walkers;
  run.seed = seed;
  run.threads = threads;
  SweepProgress progress(err, context.err_is_terminal, request.posterior, "chain");
  double last_seconds = 0;
  run.progress = [&](std::size_t done, double seconds) {
    // Capped so that the display cannot pass its total if the chain reports more evaluations than
    // were requested.
    progress.update(std::min(done, request.posterior), seconds);
    last_seconds = seconds;
  };
  const PosteriorResult result = run_posterior(file, options, law, run);
  progress.finish(last_seconds);
  write_posterior_csv(result, files.add(context.output_dir / posterior_file_name));
  files.add(context.output_dir / posterior_uncertainty_file_name)
      << uncertainty_csv(result.summaries);
  out << posterior_report(result, file);
  // Drops the leading summaries, one for each prior, and so needs at least that many. A misfit row
  // may remain in front; horizon_table skips it because it names no horizon.
  std::vector<ColumnSummary> outputs(result.summaries.begin() + static_cast<long>(priors.size()),
                                     result.summaries.end());
  out << horizon_table(outputs);
  // The warning goes to the error stream and leaves the return value alone: a doubtful chain still
  // counts as a completed run.
  if (const std::string warning = posterior_warning(result); !warning.empty())
    err << "burial-well: " << warning;
  return pictures ? draw_posterior(file, options, result, context) : 0;
}

}  // namespace well::study
