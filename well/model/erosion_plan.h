// Which units the erosions of a well remove entirely, and how much of the
// others they take, without compaction: the reading that fixes what each
// unit's thickness in the file means. It is reckoned in the file's units,
// on the numbers as the file (or an option) gives them, so that an erosion
// written with the digits of the units it covers takes them whole and its
// messages quote those numbers; the model takes its thicknesses in km.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "well/model/well_file.h"

namespace well {

// The file's thicknesses decide which units are gone today: each erosion
// takes, from the top down, every unit whose thickness it covers (those
// units are gone today, and their thickness in the file is as deposited);
// it stops in the first unit it does not cover, or at the first unit an
// earlier erosion already cut, which remains today with the thickness of
// the file: the rest of the erosion comes from that unit's upper part.
//
// A thickness given by an option (a fit, a sweep, a prior) changes only
// how much is taken, never the column found today, which is what was
// drilled: the erosion removes the units the file's thickness removes
// entirely, and the rest (the thickness given less their total) comes from
// the upper part of the unit below them that remains (the file's stop
// unit; or, where the file's erosion ends exactly at a unit boundary, the
// next unit down that an earlier erosion did not remove entirely), which
// keeps its file thickness. A thickness below the total of the units the
// file's erosion removes entirely is refused by check_options.
struct ErosionPlan {
  std::vector<bool> unit_removed;  // per unit: gone today
  std::vector<int> removed_by;     // per unit: the erosion (0-based) that took it whole, or -1
  std::vector<double> unit_cut;    // per unit: thickness its upper part lost, file units
  std::vector<bool> cut_in_file;   // per unit: an erosion of the file's thickness cuts it
  std::vector<int> erosion_stop;   // per erosion: the unit it stops in (-1: none)
  // Per erosion, file units: the least thickness it may be given, the
  // total of the units it removes entirely (or the file's own thickness,
  // where rounding makes that a hair less); and the greatest, infinite
  // when a unit remains below those to give the rest, else that total.
  std::vector<double> erosion_least;
  std::vector<double> erosion_most;
  // For the model: each erosion's thickness and each unit's cut in km.
  std::vector<double> erosion_km;
  std::vector<double> unit_cut_km;
};

// thickness[k]: the thickness of erosion k (file units; the file's own or
// an option's). An erosion with nothing laid down before it, or thicker
// than everything there with no unit left to cut, is an error naming the
// erosion's line; a thickness below erosion_least is not (check_options
// refuses it), and such a plan means nothing.
std::variant<ErosionPlan, WellFileError> plan_erosions(const WellFile& well,
                                                       std::span<const double> thickness);
// The same into a plan whose vectors are reused (no memory is allocated
// once they have the well's sizes); on an error the plan is incomplete.
std::optional<WellFileError> plan_erosions(const WellFile& well, std::span<const double> thickness,
                                           ErosionPlan& plan);

// The units erosion k (0-based) removes entirely, youngest first, as the
// messages name them: "Scar-Silt (line 21, 200 m)", "B (line 4, 100 m) and
// A (line 3, 400 m)"; empty when it removes none.
std::string removed_units_text(const WellFile& well, const ErosionPlan& plan, std::size_t k);
// Why erosion k may be given no less than its erosion_least: "erosion 1
// removes Scar-Silt (line 21, 200 m) entirely in the well file: it is 200 m
// or more".
std::string least_erosion_text(const WellFile& well, const ErosionPlan& plan, std::size_t k);

}  // namespace well
