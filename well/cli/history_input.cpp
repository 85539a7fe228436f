/*
 * Turns a history file into a Horizon by running burial's own reader over it. read_history_input
 * parses the regimes, opens the file as fmtio's input unit and starts the reader, which calls back
 * into ListEvents for each regime change, stored interval and dropped line. What fmtio writes to
 * its screen is caught in memory, and report_reason cuts the cause of a failure out of it. Depths
 * come from the events, times and temperatures from the history table; they are joined at the end.
 */
#include "well/cli/history_input.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

#include "burial/history/burial_history.h"
#include "burial/history/history_file.h"
#include "burial/history/setup_answers.h"
#include "burial/history/units.h"
#include "text/number_text.h"
#include "well/cli/input_error.h"
#include "well/cli/read_text_file.h"
#include "well/cli/regime_option.h"

namespace well {

namespace {

// The k-th value of line (1-based) of the file that is not a number, to
// name the field of a regime-change line in a message.
std::string odd_field(const std::filesystem::path& file, int line) {
  std::string text;
  try {
    text = read_text_file(file);
  } catch (const InputError&) {
    // The caller is already building an error message, so a failed second read costs it the
    // field's name and nothing else.
    return {};
  }
  std::string_view rest = text;
  for (int n = 1; n < line && !rest.empty(); ++n) {
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) return {};
    // CR, LF and CR LF each end one line; counting the pair as two would shift the line numbers.
    const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
  }
  rest = rest.substr(0, rest.find_first_of("\r\n"));
  int field = 0;
  while (!rest.empty()) {
    // A run of blanks, tabs and commas separates as one. In "12.5, 300 abc" the third word fails,
    // giving ", field 3 ("abc")".
    const std::size_t begin = rest.find_first_not_of(" \t,");
    if (begin == std::string_view::npos) break;
    rest.remove_prefix(begin);
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t,"));
    rest.remove_prefix(word.size());
    ++field;
    float value = 0.0F;
    const char* last = word.data() + word.size();
    // std::from_chars takes no leading plus sign, so it is stepped over. The whole word must be
    // used up: "12x" is no number, nor is one beyond the range of float.
    const bool sign = word.starts_with('+');
    const auto result = std::from_chars(word.data() + (sign ? 1 : 0), last, value);
    if (result.ec != std::errc() || result.ptr != last) {
      return ", field " + std::to_string(field) + " (\"" + std::string(word) + "\")";
    }
  }
  return {};
}

// The reading's events: each regime change takes the next --regime, each
// stored interval its depth; the lines burial drops are warned about.
class ListEvents final : public burial::HistoryFileEvents {
 public:
  ListEvents(const HistoryRequest& request, fmtio::Io& io, std::ostream& warnings)
      : request_(request), io_(io), warnings_(warnings) {}

  burial::ThermalRegime regime_change(float age,
                                      const burial::ThermalRegime& /*in_force*/) override {
    // Index 0 is in force from the start, so the count goes up before it is tested. With two
    // --regime the first change takes index 1; a second change makes it 2 and ends the reading
    // with an error.
    ++used_;
    if (used_ >= request_.regimes.size()) {
      const int line = fmtio::last_line_number(io_, burial::input_unit);
      data_error(where(line) + odd_field(request_.file, line) +
                 ": a value that is not a number changes the regime at " +
                 text::shortest_text(age) + " M.A., and it needs a --regime S,G: only " +
                 std::to_string(request_.regimes.size()) + " given");
    }
    return parse_regime(request_.regimes[used_], used_);
  }
  void interval_stored(int /*line*/, float /*age*/, float depth_km) override {
    depths_.emplace_back(depth_km);
  }
  // Warns without throwing, so the intervals stored so far still make a path.
  void table_full(int line, float age) override {
    warnings_ << "burial-well: warning: " << where(line) << ": the history table is full ("
              << burial::BurialHistory::max_intervals << " intervals): the interval at "
              << text::shortest_text(age)
              << " M.A. and the lines after it are not read, as in burial\n";
  }
  void order_refused(int line, float age, float stored) override {
    warnings_ << "burial-well: warning: " << where(line)
              << ": field 1 (time): " << text::shortest_text(age)
              << " M.A. is older than the previous " << text::shortest_text(stored)
              << " M.A.: the line is skipped, as in burial\n";
  }

  // Not const: read_history_input may add the present-day depth and then moves the list out.
  std::vector<std::optional<double>>& depths() { return depths_; }
  std::size_t regimes_used() const { return used_ + 1; }

 private:
  std::string where(int line) const { return request_.file.string() + ":" + std::to_string(line); }

  // Borrowed, so the request, the io and the stream must outlive this object.
  const HistoryRequest& request_;
  fmtio::Io& io_;
  std::ostream& warnings_;
  std::size_t used_ = 0;  // index of the --regime in force
  std::vector<std::optional<double>> depths_;
};

// The first line of fmtio's error report, without its decoration.
std::string report_reason(const std::string& screen) {
  const std::string_view marker = "? Error: ";
  const std::size_t at = screen.find(marker);
  if (at == std::string::npos) return "cannot be read";
  std::string reason = screen.substr(at + marker.size());
  reason = reason.substr(0, reason.find_first_of("\r\n"));
  // The name fmtio knows is a descriptor number, which would tell the user nothing, so it is cut
  // off: "Read error in file 7" would become "read error".
  const std::size_t in_file = reason.rfind(" in file ");
  if (in_file != std::string::npos) reason.resize(in_file);
  // std::tolower is undefined for a negative char, hence the cast to unsigned char.
  for (char& c : reason) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return reason;
}

}  // namespace

Horizon read_history_input(const HistoryRequest& request, std::ostream& warnings) {
  // The request must hold at least one regime: at() throws std::out_of_range, not InputError, on
  // an empty list.
  burial::ThermalRegime regime = parse_regime(request.regimes.at(0), 0);
  // The results are dropped; the later regimes are parsed here for their errors, before the file
  // is opened, even if the history never reaches them.
  for (std::size_t i = 1; i < request.regimes.size(); ++i) parse_regime(request.regimes[i], i);

  // burial reads unit 9 through fmtio, which opens a file by a DOS name in
  // its directory; the open descriptor gives any path such a name: its
  // number, in the process's directory of descriptors.
  InputFile file = open_input_file(request.file);
  std::istringstream keyboard;
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, "/proc/self/fd");
  const burial::SetupChoices setup{.title = {},
                                   .source = burial::EntrySource::file,
                                   .metric = !request.feet,
                                   .shale_known = request.shale};
  burial::BurialHistory history;
  ListEvents events(request, io, warnings);
  bool opened = false;
  try {
    fmtio::open_unit(io, burial::input_unit, std::to_string(file.fd()), fmtio::OpenMode::old_file);
    // Must follow open_unit: the name under /proc/self/fd exists only while this descriptor is
    // open.
    file.close();
    opened = true;
    burial::read_history_file(io, setup, regime, history, events);
  } catch (const fmtio::ProgramExit&) {
    // A read that fails is the one of the line after the last one read.
    const int line = opened ? fmtio::last_line_number(io, burial::input_unit) + 1 : 0;
    data_error(request.file.string() + (line > 0 ? ":" + std::to_string(line) : std::string()) +
               ": " + report_reason(screen.str()) + " (burial stops here too)");
  }
  fmtio::close_unit(io, burial::input_unit);
  if (events.regimes_used() < request.regimes.size()) {
    // regimes_used counts the starting regime, so it is at least 1 and this cannot wrap. Three
    // --regime and one change give 2 used, 1 left over and "changes the regime once".
    const std::size_t changes = events.regimes_used() - 1;
    warnings << "burial-well: warning: " << request.file.string() << ": "
             << request.regimes.size() - events.regimes_used() << " --regime left over: the file "
             << (changes == 0   ? std::string("does not change the regime")
                 : changes == 1 ? std::string("changes the regime once")
                                : "changes the regime " + std::to_string(changes) + " times")
             << '\n';
  }
  std::vector<std::optional<double>>& depths = events.depths();
  // Has to come before depths is moved into the horizon. The zero depth is added only when the
  // call returns true, to keep the depths in step with the path's points.
  if (request.exposed && history.add_present_day_row(regime.surface_temp)) depths.emplace_back(0.0);

  const tti::HistoryTable& table = history.table();
  Horizon horizon{
      .name = "history", .path = {}, .depth_km = std::move(depths), .precision = Precision::single};
  for (std::int32_t i = 0; i < table.npoints; ++i) {
    const auto row = static_cast<std::size_t>(i);
    horizon.path.push_back({.time_ma = table.time[row], .temperature_c = table.temp[row]});
  }
  if (horizon.path.empty()) {
    data_error(request.file.string() + ": no interval in the file, and so no path");
  }
  return horizon;
}

}  // namespace well
