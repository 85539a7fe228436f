#include "well/study/study_command.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "output/output_error.h"
#include "well/study/burial_plot.h"
#include "well/study/diagram_data.h"
#include "well/study/ensemble_command.h"
#include "well/study/fit.h"
#include "well/study/progress.h"
#include "well/study/sweep.h"
#include "well/study/well_view.h"

namespace well::study {

namespace fs = std::filesystem;

namespace {

int study_into(const WellFile& file, const ModelOptions& options, RoLaw law,
               const StudyRequest& request, const StudyContext& context, output::OutputSet& files,
               std::vector<DrawnPicture>& drawn) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  if (request.fit) {
    const FitBounds bounds = default_bounds(*request.fit, file);
    const FitResult result = fit_parameter(file, options, law, *request.fit, bounds);
    files.add(context.output_dir / fit_file_name) << fit_csv(*request.fit, result);
    out << '\n' << fit_report(*request.fit, result);
    if (const std::string warning = fit_warning(*request.fit, result, bounds); !warning.empty())
      err << "burial-well: " << warning;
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
  // The pictures one after another: a window that cannot be opened makes
  // files of every picture after it.
  PlotRequest plot = study_plot_request(request, context.output_dir, context.gnuplot, &files);
  if (const int status =
          run_ensembles(file, options, law, request,
                        {context.output_dir, context.out, context.err, context.err_is_terminal,
                         &files, request.plot ? &plot : nullptr, &drawn}))
    return status;
  if (request.plot) {
    ModelOptions with_columns = options;
    with_columns.columns = true;
    WellResult model = model_well(file, with_columns);
    std::vector<HorizonMaturity> maturity;
    for (const HorizonPath& horizon : model.horizons)
      maturity.push_back(horizon_maturity(horizon.path, law));
    const BurialDiagram diagram = burial_diagram(file, model, maturity, request.shading, options);
    constexpr PictureKind burial_picture{"diagram", "burial-history diagram",
                                         "Burial-history diagram"};
    const auto draw = [&](const PlotRequest& p) { return plot_burial_diagram(diagram, p); };
    if (draw_picture(burial_picture, draw, plot, err, drawn) != 0) return 1;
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
    std::vector<DrawnPicture> drawn;
    if (const int status = study_into(file, options, law, request, context, files, drawn))
      return status;
    files.commit();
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
