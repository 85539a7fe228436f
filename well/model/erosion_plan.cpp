#include "well/model/erosion_plan.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "text/number_text.h"

namespace well {

namespace {

// A relative allowance so that an erosion equal to a unit's thickness,
// written with the same digits, removes it.
constexpr double tolerance = 1e-9;

std::string length_unit(const WellFile& well) {
  return well.feet ? " ft" : " m";
}

std::optional<WellFileError> take_units(const WellFile& well, std::span<const double> thickness,
                                        ErosionPlan& plan) {
  const std::size_t n = well.units.size();
  const std::size_t events = well.erosions.size();
  plan.unit_removed.assign(n, false);
  plan.removed_by.assign(n, -1);
  plan.unit_cut.assign(n, 0.0);
  plan.cut_in_file.assign(n, false);
  plan.erosion_stop.assign(events, -1);
  plan.erosion_least.assign(events, 0.0);
  plan.erosion_most.assign(events, std::numeric_limits<double>::infinity());
  for (std::size_t k = 0; k < events; ++k) {
    const Erosion& erosion = well.erosions[k];
    // Two counts down the column: the file's thickness decides which units
    // go (file_left), the thickness given how much is taken (left). Given
    // the file's, the two are the same numbers, and the plan the file's.
    double file_left = erosion.thickness;
    double left = thickness[k];
    double removed = 0;
    const bool any_before = n > 0 && well.units.front().age_to_ma >= erosion.age_from_ma;
    for (std::size_t i = n; i-- > 0 && (file_left > 0 || left > 0);) {
      const Unit& unit = well.units[i];
      if (unit.age_to_ma < erosion.age_from_ma) continue;  // laid down later
      if (plan.unit_removed[i]) continue;
      // A unit an earlier erosion of the file cut remains today: this one
      // stops in it.
      if (file_left > 0 && !plan.cut_in_file[i] && unit.thickness <= file_left * (1 + tolerance)) {
        plan.unit_removed[i] = true;
        plan.removed_by[i] = static_cast<int>(k);
        file_left -= unit.thickness;
        left -= unit.thickness;
        removed += unit.thickness;
        continue;
      }
      if (file_left > 0) plan.cut_in_file[i] = true;
      if (left > 0) {
        plan.unit_cut[i] += left;
        plan.erosion_stop[k] = static_cast<int>(i);
      }
      left = 0;
      break;
    }
    if (!any_before)
      return WellFileError{erosion.line, "AGE_FROM", "no unit is laid down before this erosion"};
    plan.erosion_least[k] = std::min(removed, erosion.thickness);
    // A unit laid down before the erosion and not removed (by it or an
    // earlier one) can give any rest.
    bool room = false;
    for (std::size_t i = 0; i < n && !room; ++i)
      room = well.units[i].age_to_ma >= erosion.age_from_ma && !plan.unit_removed[i];
    if (!room) plan.erosion_most[k] = std::max(removed, erosion.thickness);
    if (left > thickness[k] * tolerance)
      return WellFileError{erosion.line, "THICKNESS",
                           "removes more than there is: " + text::shortest_text(thickness[k]) +
                               length_unit(well) + " from the " +
                               text::shortest_text(thickness[k] - left) + length_unit(well) +
                               " laid down before it"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<WellFileError> plan_erosions(const WellFile& well, std::span<const double> thickness,
                                           ErosionPlan& plan) {
  auto error = take_units(well, thickness, plan);
  // The model's km, also of a plan cut short by an error: a model of an
  // erosion thicker than the column takes what there is.
  const double km = km_per_file_unit(well);
  plan.erosion_km.resize(thickness.size());
  for (std::size_t k = 0; k < thickness.size(); ++k) plan.erosion_km[k] = thickness[k] * km;
  plan.unit_cut_km.resize(plan.unit_cut.size());
  for (std::size_t i = 0; i < plan.unit_cut.size(); ++i)
    plan.unit_cut_km[i] = plan.unit_cut[i] * km;
  return error;
}

std::variant<ErosionPlan, WellFileError> plan_erosions(const WellFile& well,
                                                       std::span<const double> thickness) {
  ErosionPlan plan;
  if (auto error = plan_erosions(well, thickness, plan)) return *std::move(error);
  return plan;
}

std::string removed_units_text(const WellFile& well, const ErosionPlan& plan, std::size_t k) {
  std::vector<std::size_t> removed;  // youngest first, as the erosion takes them
  for (std::size_t i = well.units.size(); i-- > 0;)
    if (plan.removed_by[i] == static_cast<int>(k)) removed.push_back(i);
  std::string names;
  for (std::size_t r = 0; r < removed.size(); ++r) {
    const Unit& unit = well.units[removed[r]];
    if (r > 0) names += r + 1 == removed.size() ? " and " : ", ";
    names += unit.name + " (line " + std::to_string(unit.line) + ", " +
             text::shortest_text(unit.thickness) + length_unit(well) + ")";
  }
  return names;
}

std::string least_erosion_text(const WellFile& well, const ErosionPlan& plan, std::size_t k) {
  return "erosion " + std::to_string(k + 1) + " removes " + removed_units_text(well, plan, k) +
         " entirely in the well file: it is " + text::shortest_text(plan.erosion_least[k]) +
         length_unit(well) + " or more";
}

}  // namespace well
