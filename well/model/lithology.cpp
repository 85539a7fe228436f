#include "well/model/lithology.h"

#include <array>

namespace well {

namespace {

// Porosity: Athy (1930, AAPG Bulletin 14(1), 1-24) exponential law
// phi = phi0 exp(-c z). Sclater and Christie (1980, Journal of Geophysical
// Research 85(B7), 3711-3739, table 1) give phi0 and c for the North Sea
// shale, sandstone, chalk and shaly sandstone.
constexpr std::string_view sclater_christie =
    "Sclater and Christie 1980, JGR 85(B7), 3711-3739, table 1";
// Limestone: the south Florida limestone trend of Schmoker and Halley (1982,
// AAPG Bulletin 66(12), 2561-2570), phi = 41.73% exp(-z / 2.498 km).
constexpr std::string_view schmoker_halley =
    "Schmoker and Halley 1982, AAPG Bulletin 66(12), 2561-2570";
// Siltstone: Sclater and Christie give no law for it; it is taken as half
// their shale and half their sandstone by volume (the porosity of each at
// every depth, averaged).
constexpr std::string_view siltstone_rule =
    "half shale, half sandstone by volume, both of Sclater and Christie 1980";

// Matrix (grain) conductivities at 20 C, W/m/K, after the lithology table of
// Hantschel and Kauerauf (2009, Fundamentals of Basin and Petroleum Systems
// Modeling, Springer, chapter 3). Shaly sandstone and siltstone, which that
// table does not list under these names, take the geometric mean of the
// shale and sandstone values (an equal mix by volume, as for their
// porosity).
constexpr std::string_view hantschel_kauerauf =
    "Hantschel and Kauerauf 2009, Fundamentals of Basin and Petroleum Systems Modeling, ch. 3";
constexpr std::string_view geometric_shale_sand =
    "geometric mean of shale and sandstone, Hantschel and Kauerauf 2009";
constexpr double shale_k = 1.98, sandstone_k = 3.16;
// sqrt(1.98 x 3.16)
constexpr double shale_sand_k = 2.5013;

constexpr std::array<LithologyInfo, lithology_count> table{{
    {Lithology::shale,
     "shale",
     {{{1.0, 0.63, 0.51}, {0, 0, 0}}},
     1,
     sclater_christie,
     shale_k,
     hantschel_kauerauf},
    {Lithology::sandstone,
     "sandstone",
     {{{1.0, 0.49, 0.27}, {0, 0, 0}}},
     1,
     sclater_christie,
     sandstone_k,
     hantschel_kauerauf},
    {Lithology::chalk,
     "chalk",
     {{{1.0, 0.70, 0.71}, {0, 0, 0}}},
     1,
     sclater_christie,
     2.90,
     hantschel_kauerauf},
    {Lithology::shaly_sandstone,
     "shaly-sandstone",
     {{{1.0, 0.56, 0.39}, {0, 0, 0}}},
     1,
     sclater_christie,
     shale_sand_k,
     geometric_shale_sand},
    {Lithology::limestone,
     "limestone",
     {{{1.0, 0.4173, 1.0 / 2.498}, {0, 0, 0}}},
     1,
     schmoker_halley,
     2.83,
     hantschel_kauerauf},
    {Lithology::siltstone,
     "siltstone",
     {{{0.5, 0.63, 0.51}, {0.5, 0.49, 0.27}}},
     2,
     siltstone_rule,
     shale_sand_k,
     geometric_shale_sand},
}};

}  // namespace

std::span<const LithologyInfo> lithologies() {
  return table;
}

const LithologyInfo& lithology_info(Lithology lithology) {
  return table[static_cast<std::size_t>(lithology)];
}

std::optional<Lithology> lithology_named(std::string_view name) {
  for (const auto& row : table)
    if (row.name == name) return row.lithology;
  return std::nullopt;
}

// Pure water near 20 C: 0.598 W/m/K (Ramires et al. 1995, Journal of
// Physical and Chemical Reference Data 24(3), 1377-1381).
double water_conductivity() {
  return 0.598;
}

}  // namespace well
