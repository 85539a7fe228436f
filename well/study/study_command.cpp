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
#include "well/study/fit.h"
#include "well/study/progress.h"
#include "well/study/sweep.h"
#include "well/study/well_view.h"

namespace well::study {

namespace fs = std::filesystem;

namespace {

// The fit: fit.csv, the report, the warnings; gives the fitted model's
// options.
ModelOptions fit_into(const WellFile& file, const ModelOptions& options, RoLaw law,
                      const StudyRequest& request, const StudyContext& context,
                      output::OutputSet& files) {
  const std::vector<FitAxis> axes = fit_axes(request.fit, file);
  const FitResult result = fit_well(file, options, law, axes);
  files.add(context.output_dir / fit_file_name) << fit_csv(file, axes, result);
  *context.out << '\n' << fit_report(file, axes, result);
  for (const std::string& warning : fit_warnings(file, axes, result))
    *context.err << "burial-well: " << warning;
  ModelOptions fitted = fitted_options(options, axes, result);
  // The fitted model beside every measurement.
  ModelOptions with_probes = fitted;
  with_probes.probes = true;
  files.add(context.output_dir / (std::string(fitted_prefix) + std::string(calibration_file_name)))
      << calibration_csv(file, calibration_rows(file, model_well(file, with_probes), law),
                         "fitted");
  return fitted;
}

// The burial-history diagram of the model under options, its pictures'
// names after the prefix. Gives 1 when it cannot be drawn.
int plot_into(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context, output::OutputSet& files,
              std::vector<fs::path>& drawn, const std::string& prefix) {
  std::ostream& err = *context.err;
  ModelOptions with_columns = options;
  with_columns.columns = true;
  WellResult model = model_well(file, with_columns);
  std::vector<HorizonMaturity> maturity;
  for (const HorizonPath& horizon : model.horizons)
    maturity.push_back(horizon_maturity(horizon.path, law));
  BurialDiagram diagram = burial_diagram(file, model, maturity, request.shading, options);
  if (!prefix.empty()) diagram.title += " (fitted model)";
  PlotRequest plot{!request.output_dir_given && display_named(), context.output_dir,
                   context.gnuplot, &files};
  PlotOutcome outcome = plot_burial_diagram(diagram, plot, prefix);
  if (plot.screen && outcome.error) {
    err << "burial-well: no window could be opened; writing the diagram to files instead\n";
    plot.screen = false;
    outcome = plot_burial_diagram(diagram, plot, prefix);
  }
  if (outcome.error) {
    err << "burial-well: the burial-history diagram"
        << (prefix.empty() ? "" : " of the fitted model") << ": " << *outcome.error << '\n';
    return 1;
  }
  drawn.insert(drawn.end(), outcome.written.begin(), outcome.written.end());
  return 0;
}

int study_into(const WellFile& file, const ModelOptions& options, RoLaw law,
               const StudyRequest& request, const StudyContext& context, output::OutputSet& files,
               std::vector<fs::path>& drawn) {
  std::ostream& err = *context.err;
  std::optional<ModelOptions> fitted;
  if (!request.fit.empty()) {
    fitted = fit_into(file, options, law, request, context, files);
    if (context.fitted) context.fitted(*fitted);
  }
  if (request.sweep) {
    const unsigned threads =
        request.threads != 0 ? request.threads : std::max(1u, std::thread::hardware_concurrency());
    SweepRun run = sweep_run(*request.sweep, request.shard.value_or(Shard{1, 1}), threads);
    SweepProgress progress(err, context.err_is_terminal, run.size());
    double last_seconds = 0;
    run.progress = [&](std::size_t done, double seconds) {
      progress.update(done, seconds);
      last_seconds = seconds;
    };
    run_sweep(file, options, law, run, files.add(context.output_dir / sweep_file_name));
    progress.finish(last_seconds);
  }
  if (request.plot) {
    if (const int status = plot_into(file, options, law, request, context, files, drawn, ""))
      return status;
    if (fitted) {
      if (const int status =
              plot_into(file, *fitted, law, request, context, files, drawn, fitted_prefix))
        return status;
    }
  }
  return 0;
}

}  // namespace

int run_study(const WellFile& file, const ModelOptions& options, RoLaw law,
              const StudyRequest& request, const StudyContext& context) {
  if (context.files != nullptr && context.drawn != nullptr)
    return study_into(file, options, law, request, context, *context.files, *context.drawn);
  // The study's files on their own, put in place together.
  try {
    output::OutputSet files;
    files.make_directory(context.output_dir);
    std::vector<fs::path> drawn;
    if (const int status = study_into(file, options, law, request, context, files, drawn))
      return status;
    files.commit();
    if (!drawn.empty()) *context.out << '\n';
    for (const fs::path& picture : drawn)
      *context.out << "Burial-history diagram: " << picture.string() << '\n';
    return 0;
  } catch (const output::OutputError& error) {
    *context.err << "burial-well: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace well::study
