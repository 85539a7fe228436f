/*
 * Carries out a study in a fixed order: fit, sweep, ensembles, then pictures. The steps share one
 * set of output files, one picture request and one list of drawn pictures. The fit hands its
 * options on to the caller's callback and to the second diagram, while the sweep, the ensembles
 * and the first diagram keep the options given. The files join the caller's set when there is one;
 * otherwise the study makes its own set and commits it after every step has succeeded.
 */
#include "well/study/study_command.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "output/output_error.h"
#include "well/model/calibration.h"
#include "well/study/burial_plot.h"
#include "well/study/calibration_csv.h"
#include "well/study/diagram_data.h"
#include "well/study/ensemble_command.h"
#include "well/study/fit.h"
#include "well/study/misfit_map.h"
#include "well/study/progress.h"
#include "well/study/sweep.h"
#include "well/study/well_view.h"

namespace well::study {

namespace fs = std::filesystem;

namespace {

constexpr PictureKind burial_picture{"diagram", "burial-history diagram", "Burial-history diagram"};
constexpr PictureKind map_picture{"misfit map", "misfit map", "Misfit map"};
constexpr PictureKind fitted_burial_picture{"fitted model's diagram",
                                            "burial-history diagram of the fitted model",
                                            "Burial-history diagram of the fitted model"};

// The sweep, its files and its best point; the misfit map's misfits when
// it is to be drawn.
std::optional<MisfitMap> sweep_into(const WellFile& file, const ModelOptions& options, RoLaw law,
                                    const StudyRequest& request, const StudyContext& context,
                                    output::OutputSet& files) {
  std::ostream& err = *context.err;
  // hardware_concurrency may return 0 when the number is not known, hence the floor of one thread.
  const unsigned threads =
      request.threads != 0 ? request.threads : std::max(1u, std::thread::hardware_concurrency());
  // A sweep with no shard asked for is shard 1 of 1, which the test for a whole sweep below counts
  // on.
  const Shard shard = request.shard.value_or(Shard{1, 1});
  SweepRun run = sweep_run(*request.sweep, shard, threads);
  const bool measured = measurement_count(file) > 0;
  // The map of a whole sweep only: a shard's part is not the surface.
  run.keep_misfits = request.plot && measured && shard.count == 1;
  // Too many points cost the map alone: the sweep still runs and its misfits still go to their
  // file. A sweep of exactly the limit is drawn.
  if (run.keep_misfits && run.size() > max_map_points) {
    err << "burial-well: warning: the misfit map is drawn for a sweep of at most " << max_map_points
        << " points, and this one has " << run.size() << ": their misfits are in "
        << misfit_file_name << "\n";
    run.keep_misfits = false;
  }
  SweepProgress progress(err, context.err_is_terminal, run.size());
  double last_seconds = 0;
  // The callback holds references to two locals of this function, so it must not be called after
  // the function returns. The time is kept because the closing line needs the moment of the last
  // call.
  run.progress = [&](std::size_t done, double seconds) {
    progress.update(done, seconds);
    last_seconds = seconds;
  };
  std::ostream& sweep_out = files.add(context.output_dir / sweep_file_name);
  std::ostream* misfit_out = measured ? &files.add(context.output_dir / misfit_file_name) : nullptr;
  const SweepOutcome outcome = run_sweep(file, options, law, run, sweep_out, misfit_out);
  progress.finish(last_seconds);
  // Without measurements there is no best point to report and no map; sweep.csv has been written
  // all the same.
  if (!measured) return std::nullopt;
  *context.out << '\n' << sweep_report(file, run, shard, outcome, misfit_file_name);
  // The report above is due for a shard or an oversized sweep too; the map needs the misfits of
  // every point.
  if (!run.keep_misfits) return std::nullopt;
  return misfit_map(file, run.spec, outcome.misfits);
}

// The fit: fit.csv, the report, the warnings; gives the fitted model's
// options.
ModelOptions fit_into(const WellFile& file, const ModelOptions& options, RoLaw law,
                      const StudyRequest& request, const StudyContext& context,
                      output::OutputSet& files) {
  const std::vector<FitAxis> axes = fit_axes(request.fit, file);
  // The same axes, in the same order, go to the fit and to everything that reads its result.
  const FitResult result = fit_well(file, options, law, axes);
  files.add(context.output_dir / fit_file_name) << fit_csv(file, axes, result);
  *context.out << '\n' << fit_report(file, axes, result);
  for (const std::string& warning : fit_warnings(file, axes, result))
    *context.err << "burial-well: " << warning;
  ModelOptions fitted = fitted_options(options, axes, result);
  // The fitted model beside every measurement.
  ModelOptions with_probes = fitted;
  // Set on a copy, so that the options returned to the caller keep their own probes setting.
  with_probes.probes = true;
  files.add(context.output_dir / (std::string(fitted_prefix) + std::string(calibration_file_name)))
      << calibration_csv(file, calibration_rows(file, model_well(file, with_probes), law),
                         "fitted");
  return fitted;
}

// The burial-history diagram of the model under options, its pictures'
// names after the prefix (the fitted model's "fit-"). Gives 1 when it
// cannot be drawn.
int plot_into(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, PlotRequest& plot, std::ostream& err,
              std::vector<DrawnPicture>& drawn, const std::string& prefix) {
  // The columns are asked for on a copy; the diagram is still given the options as they came.
  ModelOptions with_columns = options;
  with_columns.columns = true;
  WellResult model = model_well(file, with_columns);
  std::vector<HorizonMaturity> maturity;
  // One entry for each horizon, in the model's order, so that both lists can be read by the same
  // index.
  for (const HorizonPath& horizon : model.horizons)
    maturity.push_back(horizon_maturity(horizon.path, law));
  BurialDiagram diagram = burial_diagram(file, model, maturity, request.shading, options);
  if (!prefix.empty()) diagram.title += " (fitted model)";
  // The request is a parameter because draw_picture decides which one to draw with. The diagram is
  // captured by reference and lives until the drawing is done.
  const auto draw = [&](const PlotRequest& p) { return plot_burial_diagram(diagram, p, prefix); };
  return draw_picture(prefix.empty() ? burial_picture : fitted_burial_picture, draw, plot, err,
                      drawn);
}

int study_into(const WellFile& file, const ModelOptions& options, RoLaw law,
               const StudyRequest& request, const StudyContext& context, output::OutputSet& files,
               std::vector<DrawnPicture>& drawn) {
  std::ostream& err = *context.err;
  std::optional<ModelOptions> fitted;
  // Stays empty when no fit is asked for, and the fitted diagram is then skipped.
  if (!request.fit.empty()) {
    fitted = fit_into(file, options, law, request, context, files);
    if (context.fitted) context.fitted(*fitted);
  }
  std::optional<MisfitMap> map;
  if (request.sweep) map = sweep_into(file, options, law, request, context, files);
  // The pictures one after another: a window that cannot be opened makes
  // files of every picture after it.
  PlotRequest plot = study_plot_request(request, context.output_dir, context.gnuplot, &files);
  // The ensembles get the same plot request and list as the pictures below, so a change they make
  // to the request carries over. A null request means no pictures. A status other than 0 ends the
  // study before the diagrams.
  if (const int status =
          run_ensembles(file, options, law, request,
                        {context.output_dir, context.out, context.err, context.err_is_terminal,
                         &files, request.plot ? &plot : nullptr, &drawn}))
    return status;
  if (request.plot) {
    if (plot_into(file, options, law, request, plot, err, drawn, "") != 0) return 1;
    // The prefix keeps this diagram's files apart from those of the diagram just drawn.
    if (fitted && plot_into(file, *fitted, law, request, plot, err, drawn, fitted_prefix) != 0)
      return 1;
    if (map) {
      const auto draw_map = [&](const PlotRequest& p) { return plot_misfit_map(*map, p); };
      if (draw_picture(map_picture, draw_map, plot, err, drawn) != 0) return 1;
    }
  }
  return 0;
}

}  // namespace

int run_study(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context) {
  // Both must be given for the study to join the caller's set. The commit, the naming of the
  // pictures and the handling of an OutputError are then left to the caller; with just one of them
  // given, the study goes on with a set of its own.
  if (context.files != nullptr && context.drawn != nullptr)
    return study_into(file, options, law, request, context, *context.files, *context.drawn);
  // The study's files on their own, put in place together.
  try {
    output::OutputSet files;
    files.make_directory(context.output_dir);
    std::vector<DrawnPicture> drawn;
    // A failed step leaves before the commit, with its status as the result.
    if (const int status = study_into(file, options, law, request, context, files, drawn))
      return status;
    files.commit();
    // Named after the commit, so that a path told to the user is that of a file already in place.
    // The blank line is left out when there is nothing to list.
    if (!drawn.empty()) *context.out << '\n';
    for (const DrawnPicture& picture : drawn)
      *context.out << picture.caption << ": " << picture.path.string() << '\n';
    return 0;
  } catch (const output::OutputError& error) {
    *context.err << "burial-well: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace well::study
