// The rock types of a well file and the properties the model takes from
// each: Athy porosity-depth law and matrix thermal conductivity.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace well {

enum class Lithology { shale, sandstone, chalk, shaly_sandstone, limestone, siltstone };
inline constexpr std::size_t lithology_count = 6;

// One exponential term of a porosity-depth law: weight x phi0 exp(-c z).
struct PorosityTerm {
  double weight;             // volume fraction the term stands for
  double surface_porosity;   // phi0, fraction
  double compaction_per_km;  // c, 1/km
};

struct LithologyInfo {
  Lithology lithology;
  std::string_view name;  // as written in a well file
  // phi(z) = sum of the terms (one term for most rocks).
  std::array<PorosityTerm, 2> porosity;
  std::size_t porosity_terms;
  std::string_view porosity_source;
  double matrix_conductivity;  // W/m/K, the grains alone
  std::string_view conductivity_source;
};

// One row per lithology, in the order of the enumeration.
std::span<const LithologyInfo> lithologies();
const LithologyInfo& lithology_info(Lithology lithology);
std::optional<Lithology> lithology_named(std::string_view name);

// A rock as volume fractions of the lithologies (summing to 1).
struct LithologyMix {
  std::array<double, lithology_count> fraction{};
};

// Thermal conductivity of pore water, W/m/K.
double water_conductivity();

}  // namespace well
