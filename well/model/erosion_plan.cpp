#include "well/model/erosion_plan.h"

#include <cstddef>
#include <string>
#include <utility>

#include "text/number_text.h"

namespace well {

namespace {

std::optional<WellFileError> take_units(const WellFile& well, std::span<const double> thickness,
                                        ErosionPlan& plan) {
  const std::size_t n = well.units.size();
  plan.unit_removed.assign(n, false);
  plan.removed_by.assign(n, -1);
  plan.unit_cut.assign(n, 0.0);
  plan.erosion_stop.assign(well.erosions.size(), -1);
  // A relative allowance so that an erosion equal to a unit's thickness,
  // written with the same digits, removes it.
  constexpr double tolerance = 1e-9;
  for (std::size_t k = 0; k < well.erosions.size(); ++k) {
    const Erosion& erosion = well.erosions[k];
    double left = thickness[k];
    const bool any_before = n > 0 && well.units.front().age_to_ma >= erosion.age_from_ma;
    for (std::size_t i = n; i-- > 0 && left > 0;) {
      const Unit& unit = well.units[i];
      if (unit.age_to_ma < erosion.age_from_ma) continue;  // laid down later
      if (plan.unit_removed[i]) continue;
      // A unit an earlier erosion cut remains today: this one stops in it.
      if (plan.unit_cut[i] == 0 && unit.thickness <= left * (1 + tolerance)) {
        plan.unit_removed[i] = true;
        plan.removed_by[i] = static_cast<int>(k);
        left -= unit.thickness;
        continue;
      }
      plan.unit_cut[i] += left;
      plan.erosion_stop[k] = static_cast<int>(i);
      left = 0;
    }
    if (!any_before)
      return WellFileError{erosion.line, "AGE_FROM", "no unit is laid down before this erosion"};
    if (left > thickness[k] * tolerance)
      return WellFileError{erosion.line, "THICKNESS",
                           "removes more than there is: " + text::shortest_text(thickness[k]) +
                               (well.feet ? " ft" : " m") + " from the " +
                               text::shortest_text(thickness[k] - left) +
                               (well.feet ? " ft" : " m") + " laid down before it"};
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

}  // namespace well
