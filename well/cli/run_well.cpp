#include "well/cli/run_well.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "output/output_error.h"
#include "output/output_set.h"
#include "text/information_request.h"
#include "text/number_text.h"
#include "text/terminal_text.h"
#include "well/cli/burial_run.h"
#include "well/cli/command_line.h"
#include "well/cli/input_error.h"
#include "well/cli/inputs.h"
#include "well/cli/outputs.h"
#include "well/cli/path_summary.h"
#include "well/cli/well_study.h"
#include "well/cli/well_summary.h"
#include "well/maturity/easy_ro_kinetics.h"
#include "well/model/calibration.h"
#include "well/study/calibration_csv.h"

namespace well {

namespace {

const RoLawInfo& chosen_law(const std::string& name) {
  const std::span<const RoLawInfo> laws = ro_laws();
  if (name.empty()) return laws.front();
  const auto found = std::find_if(laws.begin(), laws.end(),
                                  [&](const RoLawInfo& law) { return law.name == name; });
  if (found != laws.end()) return *found;
  std::string known;
  for (const RoLawInfo& law : laws) known += (known.empty() ? "" : ", ") + std::string(law.name);
  usage_error("--ro-law " + name + ": no such law (known: " + known + ")");
}

std::string input_name(const CommandLine& line) {
  if (line.path_file) return line.path_file->string();
  if (line.history_file) return line.history_file->string();
  return line.well_file ? line.well_file->string() : std::string();
}

// A TTI beyond the largest 32-bit real, in which the burial program keeps
// it, has no value: the path is far hotter or longer than a basin's (the
// index doubles with every 10 C above 105 C). A data error, before any
// file is written.
void check_tti(const CommandLine& line, const Horizon& horizon, const HorizonMaturity& maturity) {
  for (std::size_t k = 0; k < maturity.points.size(); ++k) {
    if (std::isfinite(maturity.points[k].tti)) continue;
    data_error(input_name(line) + ": horizon " + horizon.name + ": the TTI passes " +
               text::shortest_text(std::numeric_limits<float>::max()) +
               ", the largest 32-bit real, at " + text::shortest_text(horizon.path[k].time_ma) +
               " Ma: the path is far hotter or longer than a basin's");
  }
}

// No temperature of a path is below absolute zero: a history's come from
// its regimes (a negative gradient, say).
void check_temperatures(const CommandLine& line, const Horizon& horizon) {
  for (const PathPoint& point : horizon.path) {
    if (point.temperature_c >= absolute_zero_c) continue;
    data_error(input_name(line) + ": horizon " + horizon.name + ": the temperature at " +
               text::shortest_text(point.time_ma) + " Ma, " +
               text::shortest_text(point.temperature_c) + " C, is below absolute zero (-273.15 C)");
  }
}

// Of a path and its maturity only the last point, today's, which is all
// the summary reads.
template <class T>
void keep_last(std::vector<T>& values) {
  if (values.size() <= 1) return;
  std::vector<T> last{values.back()};
  values.swap(last);
}

void keep_present_day(Horizon& horizon, HorizonMaturity& maturity) {
  keep_last(horizon.path);
  keep_last(horizon.depth_km);
  keep_last(maturity.points);
}

// A whole well's measurements beside the model of its file. The model runs
// again, with a probe at each measured %Ro: a probe's path adds the time
// it was laid down to every path, which the horizons written stay without.
std::vector<CalibrationRow> well_calibration(const WellInput& well, RoLaw law) {
  if (well.file.ro.empty() && well.file.temperatures.empty() && well.file.bhts.empty()) return {};
  ModelOptions with_probes = well.options;
  with_probes.probes = true;
  return calibration_rows(well.file, model_well(well.file, with_probes), law);
}

int finish_output(std::ostream& out, std::ostream& err, std::string_view what) {
  out.flush();
  if (out) return 0;
  err << "burial-well: cannot write the " << what << '\n';
  return status_data;
}

}  // namespace

int run_well(std::span<const std::string> words, std::ostream& out, std::ostream& err) {
  try {
    const CommandLine line = parse_command_line(words);
    if (line.help || line.version) {
      const std::string usage = usage_text();
      return text::answer_information_request(
          line.help ? text::InformationRequest::help : text::InformationRequest::version,
          {"burial-well", usage, BASIN_VERSION}, out, err);
    }
    if (line.burial_run.dir) return run_burial_plot(line, out, err);
    const RoLawInfo& law = chosen_law(line.ro_law);
    Input input = read_input(line, err);
    std::vector<Horizon>& horizons = input.horizons;
    // Every file of the run is one set: replaced together at the end, or,
    // when anything fails on the way, not at all. The rows are written
    // horizon by horizon, and of each horizon only its present day is kept
    // for the summary.
    output::OutputSet files;
    files.make_directory(line.output_dir);
    files.lock_directory(line.output_dir);
    std::ostream& horizons_out = files.add(line.output_dir / horizons_file_name);
    std::ostream& windows_out = files.add(line.output_dir / windows_file_name);
    write_horizons_header(horizons_out);
    write_windows_header(windows_out);
    std::vector<HorizonMaturity> maturity;
    maturity.reserve(horizons.size());
    for (Horizon& horizon : horizons) {
      check_temperatures(line, horizon);
      HorizonMaturity mature = horizon_maturity(horizon.path, law.law);
      check_tti(line, horizon, mature);
      write_horizon_rows(horizons_out, horizon, mature);
      write_window_rows(windows_out, horizon, mature);
      keep_present_day(horizon, mature);
      maturity.push_back(std::move(mature));
    }
    const std::vector<CalibrationRow> calibration =
        input.well ? well_calibration(*input.well, law.law) : std::vector<CalibrationRow>{};
    if (!calibration.empty())
      files.add(line.output_dir / study::calibration_file_name)
          << study::calibration_csv(input.well->file, calibration, "file");
    out << (input.well ? well_summary_text(horizons, maturity, law)
                       : path_summary_text(horizons, maturity, law));
    if (!calibration.empty()) out << '\n' << calibration_summary_text(calibration);
    std::vector<study::DrawnPicture> drawn;
    if (input.well) {
      if (const int status = study_well(*input.well, line, law.law, out, err, files, drawn))
        return status;
    }
    files.commit();
    if (!drawn.empty()) out << '\n';
    for (const study::DrawnPicture& picture : drawn)
      out << picture.caption << ": " << picture.path.string() << '\n';
    return finish_output(out, err, "summary");
  } catch (const output::OutputError& error) {
    err << "burial-well: " << text::terminal_text(error.what()) << '\n';
    return status_data;
  } catch (const InputError& error) {
    err << "burial-well: " << text::terminal_text(error.what()) << '\n';
    if (error.status() == status_usage) err << "Try burial-well --help.\n";
    return error.status();
  }
}

}  // namespace well
