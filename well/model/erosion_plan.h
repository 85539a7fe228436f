// Which units the erosions of a well remove entirely, and how much of the
// others they take, without compaction: the reading that fixes what each
// unit's thickness in the file means. It is reckoned in the file's units,
// on the numbers as the file (or an option) gives them, so that an erosion
// written with the digits of the units it covers takes them whole and its
// messages quote those numbers; the model takes its thicknesses in km.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "well/model/well_file.h"

namespace well {

// Each erosion takes, from the top down, every unit whose thickness it
// covers (those units are gone today, and their thickness in the file is as
// deposited); it stops in the first unit it does not cover, or at the first
// unit an earlier erosion already cut, which remains today with the
// thickness of the file: the rest of the erosion comes from that unit's
// upper part.
struct ErosionPlan {
  std::vector<bool> unit_removed;  // per unit: gone today
  std::vector<int> removed_by;     // per unit: the erosion (0-based) that took it whole, or -1
  std::vector<double> unit_cut;    // per unit: thickness its upper part lost, file units
  std::vector<int> erosion_stop;   // per erosion: the unit it stops in (-1: none)
  // For the model: each erosion's thickness and each unit's cut in km.
  std::vector<double> erosion_km;
  std::vector<double> unit_cut_km;
};

// thickness[k]: the thickness of erosion k (file units). An erosion with
// nothing laid down before it, or thicker than everything there, is an
// error naming the erosion's line.
std::variant<ErosionPlan, WellFileError> plan_erosions(const WellFile& well,
                                                       std::span<const double> thickness);
// The same into a plan whose vectors are reused (no memory is allocated
// once they have the well's sizes); on an error the plan is incomplete.
std::optional<WellFileError> plan_erosions(const WellFile& well, std::span<const double> thickness,
                                           ErosionPlan& plan);

}  // namespace well
