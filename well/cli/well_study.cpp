#include "well/cli/well_study.h"

#include <string>

#include "well/cli/outputs.h"
#include "well/cli/study_refusal.h"
#include "well/cli/well_summary.h"
#include "well/study/progress.h"
#include "well/study/study_command.h"

namespace well {

namespace {

// The fitted model in full: its horizons.csv and windows.csv as fit-*.csv
// beside the run's own, and its summary.
void write_fitted_model(const WellInput& well, const ModelOptions& fitted, const CommandLine& line,
                        const RoLawInfo& law, std::ostream& out, output::OutputSet& files) {
  const std::vector<Horizon> horizons = well_horizons(WellInput{well.file, fitted});
  std::vector<HorizonMaturity> maturity;
  maturity.reserve(horizons.size());
  for (const Horizon& horizon : horizons)
    maturity.push_back(horizon_maturity(horizon.path, law.law));
  const std::string prefix = study::fitted_prefix;
  files.add(line.output_dir / (prefix + std::string(horizons_file_name)))
      << horizons_csv(horizons, maturity);
  files.add(line.output_dir / (prefix + std::string(windows_file_name)))
      << windows_csv(horizons, maturity);
  out << "\nThe fitted model:\n" << well_summary_text(horizons, maturity, law);
}

}  // namespace

int study_well(const WellInput& well, const CommandLine& line, const RoLawInfo& law,
               std::ostream& out, std::ostream& err, output::OutputSet& files,
               std::vector<study::DrawnPicture>& drawn) {
  const study::StudyRequest& request = line.study;
  if (request.fit.empty() && !request.sweep && !request.plot && request.sample == 0 &&
      request.posterior == 0)
    return 0;
  study::StudyContext context;
  context.output_dir = line.output_dir;
  context.out = &out;
  context.err = &err;
  context.err_is_terminal = study::stderr_is_terminal();
  context.files = &files;
  context.drawn = &drawn;
  context.fitted = [&](const ModelOptions& fitted) {
    write_fitted_model(well, fitted, line, law, out, files);
  };
  try {
    return study::run_study(well.file, well.options, law.law, request, context);
  } catch (const study::StudyFailure& failure) {
    refuse(failure.error());
  }
}

}  // namespace well
