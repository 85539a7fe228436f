/*
 * Turns a parsed well into warnings, each a line, a field and a message. Erosions are judged by
 * the plan built from the file's own thicknesses, so a thickness given as an option plays no part,
 * and measured %Ro by the ceiling of the Easy%Ro kinetics. The two kinds are collected one after
 * the other and then sorted into line order.
 */
#include "well/model/well_warnings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <variant>

#include "text/number_text.h"
#include "well/maturity/easy_ro_kinetics.h"
#include "well/model/erosion_plan.h"

namespace well {

namespace {

void erosion_warnings(const WellFile& well, std::vector<WellFileError>& out) {
  std::vector<double> thickness;
  for (const Erosion& erosion : well.erosions) thickness.push_back(erosion.thickness);
  const auto plan = plan_erosions(well, thickness);
  const auto* erosions = std::get_if<ErosionPlan>(&plan);
  if (erosions == nullptr) return;  // refused when the file was read
  const std::string unit_name = well.feet ? " ft" : " m";
  for (std::size_t k = 0; k < well.erosions.size(); ++k) {
    // Entries of removed_by are signed erosion indices, one that matches no erosion counting for
    // none. An erosion that only thins a unit has a count of 0 and gives no warning.
    std::size_t removed = 0;
    for (const int by : erosions->removed_by) removed += by == static_cast<int>(k) ? 1 : 0;
    if (removed == 0) continue;
    const std::string names = removed_units_text(well, *erosions, k);
    const bool one = removed == 1;
    std::string message = text::shortest_text(well.erosions[k].thickness);
    message += unit_name;
    message += " removes ";
    message += names;
    message += one ? " entirely: its thickness in the file is as deposited, and it has"
                   : " entirely: their thicknesses in the file are as deposited, and they have";
    message += " no horizon today";
    out.push_back({well.erosions[k].line, "THICKNESS", std::move(message)});
  }
}

}  // namespace

double highest_easy_ro_pct() {
  // Each factor is the most its reaction can add to the transformed fraction, so their sum is the
  // largest value the exponent can take.
  const auto& k = easy_ro_kinetics;
  const double all_spent = std::accumulate(k.factors.begin(), k.factors.end(), 0.0);
  return std::exp(k.ro_ln_intercept + k.ro_ln_slope * all_spent);
}

std::vector<WellFileError> well_file_warnings(const WellFile& well) {
  std::vector<WellFileError> out;
  erosion_warnings(well, out);
  const double highest = highest_easy_ro_pct();
  for (const RoMeasurement& ro : well.ro) {
    // A measurement exactly at the ceiling gives no warning.
    if (ro.percent <= highest) continue;
    out.push_back({ro.line, "PERCENT",
                   text::shortest_text(ro.percent) + " %Ro is above " +
                       text::fixed_text(highest, 2) +
                       " %Ro, the highest Easy%Ro (every reaction spent): no model reaches it"});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const WellFileError& a, const WellFileError& b) { return a.line < b.line; });
  return out;
}

}  // namespace well
