/*
 * Reads the text of a well file into a WellFile, or returns the first error found with its line,
 * field and message. Each line loses its comment, is split into fields and goes to read_statement,
 * which picks the statement by its first field and appends to the well. Once the last line is
 * read, lengths are converted to km and only then is the well checked as a whole, since those
 * checks compare km. A problem at either stage is thrown as a Failure, which parse_well_file
 * catches and turns into its returned value.
 */
#include "well/model/well_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "text/number_text.h"
#include "well/model/calibration.h"
#include "well/model/erosion_plan.h"
#include "well/model/file_text.h"
#include "well/model/value_ranges.h"

namespace well {

std::string describe(const WellFileError& error) {
  std::string text;
  if (error.line > 0) text = "line " + std::to_string(error.line) + ", ";
  return text + error.field + ": " + error.message;
}

double km_per_file_unit(const WellFile& well) {
  // The international foot, 0.3048 m exactly.
  return well.feet ? 0.0003048 : 0.001;
}

namespace {

using Fields = std::vector<std::string_view>;

// A field of the file as a finite number, a leading '+' allowed.
std::optional<double> parse_number(std::string_view text) {
  // One leading plus is dropped before the shared parser sees the text, so "+12.5" reads as 12.5.
  // An empty field skips this step, because front() may not be called on an empty view.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text::parse_number(text);
}

// Carries an error out of nested readers and checks without passing a result through each of them.
// It does not derive from std::exception, so a handler for that type would not catch it.
struct Failure {
  WellFileError error;
};

// Values are separated by blanks or commas; "#" starts a comment.
Fields split_fields(std::string_view line) {
  // The fields are views into the line, not copies: they last as long as the text of the caller,
  // and read_prior relies on them pointing into that same line.
  Fields fields;
  std::size_t i = 0;
  auto is_separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
  while (i < line.size()) {
    while (i < line.size() && is_separator(line[i])) ++i;
    std::size_t j = i;
    while (j < line.size() && !is_separator(line[j])) ++j;
    // The test drops the empty field that trailing separators would leave, so a run of blanks and
    // commas counts as one separator and a value cannot be left out by writing two commas. The
    // carriage return of a CRLF file is a separator too.
    if (j > i) fields.push_back(line.substr(i, j - i));
    i = j;
  }
  return fields;
}

// Gives checked access to the fields of one line and adds the line number to its errors. It holds
// a reference to the fields, so they must outlive it. Indexes count the keyword as field 0, which
// makes the first value field 1.
class LineReader {
 public:
  LineReader(int line, const Fields& fields) : line_(line), fields_(fields) {}

  // Field i (after the keyword) as a number, with a check.
  double number(std::size_t i, std::string_view field, bool (*ok)(double) = nullptr,
                std::string_view wanted = {}) const {
    if (i >= fields_.size()) fail(field, "missing");
    const auto value = parse_number(fields_[i]);
    if (!value) fail(field, "'" + std::string(fields_[i]) + "' is not a number");
    if (ok != nullptr && !ok(*value))
      fail(field, std::string(wanted) + ", not " + std::string(fields_[i]));
    return *value;
  }
  // Field i as a number within its range.
  double number(std::size_t i, std::string_view field, const ValueRange& range) const {
    return number(i, field, range.holds, range.wanted);
  }
  // The count includes the keyword: "units m" has two fields and passes at_most(2). The error
  // names the first field beyond the count.
  void at_most(std::size_t count) const {
    if (fields_.size() > count)
      fail("STATEMENT", "unexpected '" + std::string(fields_[count]) + "' after the last value");
  }
  // Being noreturn, it lets callers use a value right after testing it, with no else branch:
  // number() dereferences its optional this way.
  [[noreturn]] void fail(std::string_view field, std::string message) const {
    throw Failure{{line_, std::string(field), std::move(message)}};
  }
  int line() const { return line_; }

 private:
  int line_;
  const Fields& fields_;
};

bool non_negative(double v) {
  return v >= 0;
}
bool positive(double v) {
  return v > 0;
}
// No older than the Earth (about 4570 Ma), which also bounds the points of a
// path.
bool an_age(double v) {
  // Comparisons with NaN are false, so a NaN would be refused here as well.
  return v >= 0 && v <= 4600;
}
// The thickest sedimentary columns are some 20 km.
constexpr double max_thickness_km = 20;

// The AGE_FROM and AGE_TO fields at `at` and `at + 1`: an interval of time,
// the older age first.
std::pair<double, double> age_interval(const LineReader& r, const Fields& f, std::size_t at) {
  const double from = r.number(at, "AGE_FROM", an_age, "an age from 0 to 4600 Ma");
  const double to = r.number(at + 1, "AGE_TO", an_age, "an age from 0 to 4600 Ma");
  // Equal ages are refused too, so an interval always has a length above zero; check_events
  // depends on that. Quoting f[at] is within bounds because reading AGE_FROM has already failed if
  // the field was missing.
  if (to >= from) r.fail("AGE_TO", "must be younger than AGE_FROM (" + std::string(f[at]) + " Ma)");
  return {from, to};
}

// Built from the lithology table, so the list in the error messages follows the table when a row
// is added.
std::string lithology_names() {
  std::string names;
  for (const auto& row : lithologies()) {
    if (!names.empty()) names += ", ";
    names += row.name;
  }
  return names;
}

// One name, or name:fraction parts summing to 1.
LithologyMix parse_lithology(const LineReader& reader, const Fields& parts) {
  LithologyMix mix;
  if (parts.empty()) reader.fail("LITHOLOGY", "missing");
  // A lone field without a colon is a pure lithology. A lone NAME:FRACTION takes the path below,
  // where its fraction has to be 1 within the tolerance.
  if (parts.size() == 1 && parts[0].find(':') == std::string_view::npos) {
    const auto lithology = lithology_named(parts[0]);
    if (!lithology)
      reader.fail("LITHOLOGY",
                  "unknown '" + std::string(parts[0]) + "' (one of " + lithology_names() + ")");
    mix.fraction[static_cast<std::size_t>(*lithology)] = 1.0;
    return mix;
  }
  double sum = 0;
  for (const auto part : parts) {
    const auto colon = part.find(':');
    if (colon == std::string_view::npos)
      reader.fail("LITHOLOGY", "'" + std::string(part) + "' is not NAME:FRACTION");
    const auto name = part.substr(0, colon);
    const auto lithology = lithology_named(name);
    if (!lithology)
      reader.fail("LITHOLOGY",
                  "unknown '" + std::string(name) + "' (one of " + lithology_names() + ")");
    const auto fraction = parse_number(part.substr(colon + 1));
    if (!fraction || *fraction <= 0 || *fraction > 1)
      reader.fail("LITHOLOGY", "the fraction of " + std::string(name) +
                                   " must be a number above 0 and at most 1, not '" +
                                   std::string(part.substr(colon + 1)) + "'");
    auto& slot = mix.fraction[static_cast<std::size_t>(*lithology)];
    // A slot above 0 means the name came earlier on this line. This works because zero fractions
    // are refused above, and it needs the slots of a new mix to start at 0.
    if (slot > 0) reader.fail("LITHOLOGY", std::string(name) + " is given twice");
    slot = *fraction;
    sum += *fraction;
  }
  // Allows for rounded decimals: three parts of 0.3333333 sum to 0.9999999, which is off by 1e-7
  // and passes. Dividing by the sum then brings each to a third, so that the mix adds up to 1
  // apart from floating-point rounding.
  if (std::abs(sum - 1.0) > 1e-6)
    reader.fail("LITHOLOGY", "the fractions sum to " + text::rounded_text(sum) + ", not 1");
  for (auto& f : mix.fraction) f /= sum;
  return mix;
}

// "prior NAME DISTRIBUTION": the distribution is the line after NAME as it
// stands (its commas and blanks inside belong to it), the separators around
// it dropped.
PriorStatement read_prior(const LineReader& r, const Fields& f, std::string_view line,
                          const std::vector<PriorStatement>& earlier) {
  if (f.size() < 2) r.fail("NAME", "missing (prior NAME DISTRIBUTION)");
  const std::string_view name = f[1];
  // A parenthesis here means that the name was left out: "prior normal(1, 2)" splits at the comma
  // and the blank, which makes "normal(1" the second field.
  if (name.find_first_of("()") != std::string_view::npos)
    r.fail("NAME", "missing: '" + std::string(name) +
                       "' is part of a distribution, not a name (prior NAME DISTRIBUTION)");
  for (const PriorStatement& other : earlier)
    if (other.name == name)
      r.fail("NAME",
             "the prior of " + other.name + " is already on line " + std::to_string(other.line));
  constexpr std::string_view separators = " \t,\r";
  // The pointer difference gives the offset of the name in the line, which holds only while both
  // views share one buffer. In "prior X normal(1, 2)" the name is at offset 6 with length 1, so
  // the rest starts at offset 7 and trims to "normal(1, 2)".
  std::string_view rest =
      line.substr(static_cast<std::size_t>(name.data() - line.data()) + name.size());
  const auto first = rest.find_first_not_of(separators);
  if (first == std::string_view::npos)
    r.fail("DISTRIBUTION", "missing after " + std::string(name) + " (prior NAME DISTRIBUTION)");
  rest = rest.substr(first, rest.find_last_not_of(separators) - first + 1);
  return {std::string(name), std::string(rest), r.line()};
}

// A measurement's SIGMA, when the line gives field i: into sigma (else its
// default stays), given set.
void read_sigma(const LineReader& r, const Fields& f, std::size_t i, const ValueRange& range,
                double& sigma, bool& given) {
  if (f.size() <= i) return;
  sigma = r.number(i, "SIGMA", range);
  given = true;
}

// Handles one line that has at least one field. Checks that need only this line and those before
// it are made here; those that need the complete well wait for check_whole. The two flags outlive
// the call so that a second title or units statement is refused.
void read_statement(const LineReader& r, const Fields& f, std::string_view line, WellFile& well,
                    bool& title_seen, bool& units_seen) {
  const auto keyword = f[0];
  if (keyword == "title") {
    if (title_seen) r.fail("TITLE", "given twice");
    title_seen = true;
    // Only separators can stand before the keyword, so the first "title" found is the keyword
    // itself. The title is cut from the line and not joined from fields, which keeps its commas
    // and inner blanks. A title statement with no text gives an empty title.
    auto text = line.substr(line.find("title") + 5);
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    well.title = first == std::string_view::npos
                     ? std::string()
                     : std::string(text.substr(first, last - first + 1));
  } else if (keyword == "units") {
    if (units_seen) r.fail("UNITS", "given twice");
    units_seen = true;
    if (f.size() < 2) r.fail("UNITS", "missing (m or ft)");
    if (f[1] != "m" && f[1] != "ft") r.fail("UNITS", "m or ft, not " + std::string(f[1]));
    well.feet = f[1] == "ft";
    r.at_most(2);
  } else if (keyword == "regime") {
    Regime regime;
    regime.line = r.line();
    regime.age_ma = r.number(1, "AGE", an_age, "an age from 0 to 4600 Ma");
    regime.surface_c = r.number(2, "SURFACE_C", surface_temperature_range);
    // The word heatflow in place of the gradient shifts the value one field to the right. Anything
    // else in field 3, or nothing, is read as a gradient and reported under that name; kind then
    // keeps its default.
    if (f.size() > 3 && f[3] == "heatflow") {
      regime.kind = RegimeKind::heatflow;
      regime.value = r.number(4, "HEATFLOW", heat_flow_range);
      r.at_most(5);
    } else {
      regime.value = r.number(3, "GRADIENT", gradient_range);
      r.at_most(4);
    }
    // Each regime must be strictly younger than the one before it, so two regimes cannot share an
    // age. check_whole uses this order when it takes the first regime as the oldest.
    if (!well.regimes.empty() && regime.age_ma >= well.regimes.back().age_ma)
      r.fail("AGE", "regimes go oldest first: " + std::string(f[1]) +
                        " Ma is not younger than the regime of line " +
                        std::to_string(well.regimes.back().line));
    well.regimes.push_back(regime);
  } else if (keyword == "unit") {
    Unit unit;
    unit.line = r.line();
    if (f.size() < 2) r.fail("NAME", "missing");
    unit.name = std::string(f[1]);
    for (const auto& other : well.units)
      if (other.name == unit.name)
        r.fail("NAME",
               "the unit " + unit.name + " is already on line " + std::to_string(other.line));
    std::tie(unit.age_from_ma, unit.age_to_ma) = age_interval(r, f, 2);
    unit.thickness = r.number(4, "THICKNESS", positive, "a thickness above 0");
    // All fields after the thickness belong to the lithology, which is why this statement has no
    // at_most. With none left the range is empty and parse_lithology reports it as missing.
    unit.lithology = parse_lithology(
        r, Fields(f.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, f.size())),
                  f.end()));
    // Ages count back from today, so older is larger. After a unit from 100 to 80 Ma the next may
    // start at 80 or, leaving a gap, at 70, but not at 90.
    if (!well.units.empty() && unit.age_from_ma > well.units.back().age_to_ma)
      r.fail("AGE_FROM", "units go oldest first: " + std::string(f[2]) +
                             " Ma is older than the end of " + well.units.back().name + " (line " +
                             std::to_string(well.units.back().line) + ")");
    well.units.push_back(std::move(unit));
  } else if (keyword == "erosion") {
    Erosion erosion;
    erosion.line = r.line();
    std::tie(erosion.age_from_ma, erosion.age_to_ma) = age_interval(r, f, 1);
    erosion.thickness = r.number(3, "THICKNESS", erosion_thickness_range);
    r.at_most(4);
    well.erosions.push_back(erosion);
  } else if (keyword == "hiatus") {
    Hiatus hiatus;
    hiatus.line = r.line();
    std::tie(hiatus.age_from_ma, hiatus.age_to_ma) = age_interval(r, f, 1);
    r.at_most(3);
    well.hiatuses.push_back(hiatus);
  } else if (keyword == "ro") {
    RoMeasurement ro;
    ro.line = r.line();
    ro.depth = r.number(1, "DEPTH", non_negative, "a depth of 0 or more");
    ro.percent = r.number(2, "PERCENT", reflectance_range);
    read_sigma(r, f, 3, ro_sigma_range, ro.sigma, ro.sigma_given);
    r.at_most(4);
    well.ro.push_back(ro);
  } else if (keyword == "temperature") {
    TemperatureMeasurement t;
    t.line = r.line();
    t.depth = r.number(1, "DEPTH", non_negative, "a depth of 0 or more");
    t.temperature_c = r.number(2, "C", measured_temperature_range);
    read_sigma(r, f, 3, temperature_sigma_range, t.sigma, t.sigma_given);
    r.at_most(4);
    well.temperatures.push_back(t);
  } else if (keyword == "bht") {
    BhtMeasurement bht;
    bht.line = r.line();
    bht.depth = r.number(1, "DEPTH", non_negative, "a depth of 0 or more");
    bht.temperature_c = r.number(2, "C", measured_temperature_range);
    bht.hours_since_circulation =
        r.number(3, "HOURS_SINCE", positive, "a time above 0 hours since circulation");
    // The "-" holds the place of an unknown circulation time, so that a SIGMA can still follow as
    // field 5. The field's default then stays.
    if (f.size() > 4 && f[4] != "-")
      bht.circulation_hours = r.number(4, "CIRCULATION_HOURS", positive,
                                       "a circulation time above 0 hours, or - when not known");
    read_sigma(r, f, 5, temperature_sigma_range, bht.sigma, bht.sigma_given);
    r.at_most(6);
    well.bhts.push_back(bht);
  } else if (keyword == "prior") {
    well.priors.push_back(read_prior(r, f, line, well.priors));
  } else {
    r.fail("STATEMENT", "unknown '" + std::string(keyword) +
                            "' (title, units, regime, unit, erosion, hiatus, ro, temperature, "
                            "bht or prior)");
  }
}

struct Event {
  double from, to;
  int line;
  std::string what;
};

// Units, erosions and hiatuses share the time line without overlapping.
void check_events(const WellFile& well) {
  std::vector<Event> events;
  for (const auto& u : well.units)
    events.push_back({u.age_from_ma, u.age_to_ma, u.line, "the unit " + u.name});
  for (const auto& e : well.erosions)
    events.push_back({e.age_from_ma, e.age_to_ma, e.line, "the erosion"});
  for (const auto& h : well.hiatuses)
    events.push_back({h.age_from_ma, h.age_to_ma, h.line, "the hiatus"});
  // Oldest start first. Because each interval ends younger than it starts, comparing neighbours is
  // enough: if each event starts no earlier than the end of the one before, events further apart
  // cannot overlap either.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.from > b.from; });
  for (std::size_t i = 1; i < events.size(); ++i) {
    const Event& before = events[i - 1];
    const Event& after = events[i];
    // Touching ends are allowed. A unit from 100 to 80 Ma and an erosion from 85 to 70 Ma overlap,
    // since 85 is above 80. The error goes to whichever statement stands later in the file, and
    // its message points back to the other.
    if (after.from > before.to) {
      const Event& later = after.line > before.line ? after : before;
      const Event& other = after.line > before.line ? before : after;
      throw Failure{{later.line, "AGE_FROM",
                     "overlaps " + other.what + " of line " + std::to_string(other.line) + " (" +
                         text::shortest_text(other.from) + " to " + text::shortest_text(other.to) +
                         " Ma)"}};
    }
  }
  const double oldest = well.units.front().age_from_ma;
  for (const auto& h : well.hiatuses)
    if (h.age_from_ma > oldest)
      throw Failure{{h.line, "AGE_FROM", "before the oldest unit is laid down"}};
}

// Every length of the file in km, from the value in the file's units: the
// one conversion, once the whole file (its units statement among the rest)
// is read.
void convert_to_km(WellFile& well) {
  // The units statement may come after the lengths it governs, so no length can be converted while
  // lines are being read. For example, 2500 m becomes 2.5 km and 10000 ft becomes 3.048 km.
  const double km = km_per_file_unit(well);
  for (Unit& unit : well.units) unit.thickness_km = unit.thickness * km;
  for (Erosion& erosion : well.erosions) erosion.thickness_km = erosion.thickness * km;
  for (RoMeasurement& m : well.ro) m.depth_km = m.depth * km;
  for (TemperatureMeasurement& m : well.temperatures) m.depth_km = m.depth * km;
  for (BhtMeasurement& m : well.bhts) m.depth_km = m.depth * km;
}

// The order matters: the empty checks come first because front() is called on both lists here and
// on the units in check_events. The well is not const, as its erosions and hiatuses are left
// sorted oldest first.
void check_whole(WellFile& well) {
  if (well.units.empty()) throw Failure{{0, "UNIT", "the well has no unit"}};
  if (well.regimes.empty()) throw Failure{{0, "REGIME", "the well has no regime"}};
  const double oldest = well.units.front().age_from_ma;
  double total_km = 0;
  for (const auto& unit : well.units) {
    total_km += unit.thickness_km;
    // Tested after each unit, so the error names the one that crosses the limit. The sum takes in
    // all units, including those that an erosion later removes.
    if (total_km > max_thickness_km)
      throw Failure{{unit.line, "THICKNESS",
                     "the units reach more than " + text::shortest_text(max_thickness_km) +
                         " km of rock here"}};
  }
  if (well.regimes.front().age_ma < oldest)
    throw Failure{{well.regimes.front().line, "AGE",
                   "the first regime must begin at or before the oldest unit (" +
                       text::shortest_text(oldest) + " Ma)"}};
  std::stable_sort(
      well.erosions.begin(), well.erosions.end(),
      [](const Erosion& a, const Erosion& b) { return a.age_from_ma > b.age_from_ma; });
  std::stable_sort(well.hiatuses.begin(), well.hiatuses.end(),
                   [](const Hiatus& a, const Hiatus& b) { return a.age_from_ma > b.age_from_ma; });
  check_events(well);
  // Filled after the sort, so that entry i belongs to erosion i of the well. These thicknesses are
  // in the file's units, not km.
  std::vector<double> thickness;
  for (const auto& e : well.erosions) thickness.push_back(e.thickness);
  const auto plan = plan_erosions(well, thickness);
  if (const auto* error = std::get_if<WellFileError>(&plan)) throw Failure{*error};
  const auto& removed = std::get<ErosionPlan>(plan).unit_removed;
  // Today's column: its depth in km for the check, and in the file's units,
  // added up as the file gives them, for the message.
  double column_km = 0, column = 0;
  for (std::size_t i = 0; i < well.units.size(); ++i) {
    if (removed[i]) continue;
    column_km += well.units[i].thickness_km;
    column += well.units[i].thickness;
  }
  auto check_depth = [&](double depth_km, int line) {
    // The depth and the column reach km by different roundings, one product against a sum of
    // products, so a measurement exactly at the base could come out slightly deeper. The margin is
    // relative: on a 5 km column it is about 5 nanometres.
    if (depth_km > column_km * (1 + 1e-12))
      throw Failure{{line, "DEPTH",
                     "below the base of the oldest unit (" + text::shortest_text(column) +
                         (well.feet ? " ft)" : " m)")}};
  };
  for (const auto& m : well.ro) check_depth(m.depth_km, m.line);
  for (const auto& m : well.temperatures) check_depth(m.depth_km, m.line);
  for (const auto& m : well.bhts) check_depth(m.depth_km, m.line);
  if (auto error = check_horner_sets(well)) throw Failure{*std::move(error)};
}

}  // namespace

// Stops at the first error, so a file with several reports only one. Only Failure is caught; other
// exceptions, such as a failed allocation, pass through to the caller.
std::variant<WellFile, WellFileError> parse_well_file(std::string_view text) {
  WellFile well;
  bool title_seen = false, units_seen = false;
  text = without_byte_order_mark(text);
  try {
    int number = 0;
    while (!text.empty()) {
      const auto end = text.find('\n');
      auto line = text.substr(0, end);
      // A last line without a newline is taken whole and leaves the text empty, which ends the
      // loop.
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      // Counted before blank and comment lines are skipped, so that the numbers in errors match
      // those of an editor.
      ++number;
      if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
      const Fields fields = split_fields(line);
      if (fields.empty()) continue;
      read_statement(LineReader(number, fields), fields, line, well, title_seen, units_seen);
    }
    convert_to_km(well);
    check_whole(well);
  } catch (const Failure& failure) {
    return failure.error;
  }
  return well;
}

}  // namespace well
