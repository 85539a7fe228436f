#include "well/model/compaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "well/model/lithology.h"
#include "well/model/tests/python_reference.h"

namespace well {
namespace {

LithologyMix pure(Lithology lithology) {
  LithologyMix mix;
  mix.fraction[static_cast<std::size_t>(lithology)] = 1.0;
  return mix;
}

// The thickness of a layer of thickness h with its top at top, moved to new_top.
double moved(const LithologyMix& mix, double top, double h, double new_top) {
  const PorosityLaw law = porosity_law(mix);
  return layer_thickness(law, solid_thickness(law, top, h), new_top);
}

struct HandCase {
  Lithology lithology;
  double grains_2_3;  // grains of a 1 km layer from 2 to 3 km
  double at_surface;  // that layer restored to the surface
  double grains_0_1;  // grains of a 1 km layer from 0 to 1 km
  double at_2_5;      // that layer with its top moved to 2.5 km
};

// By hand from Athy's law and the grain balance of Sclater and Christie
// (1980, eq. 2), e.g. shale (phi0 0.63, c 0.51/km):
//   grains = 1 - (0.63 / 0.51) (exp(-1.02) - exp(-1.53))
//          = 1 - 1.235294 x (0.360595 - 0.216536) = 0.822044 km,
// and the thickness h at the surface solves h - 1.235294 (1 - exp(-0.51 h)) =
// 0.822044: h = 1.475197 km (check: 1.475197 - 1.235294 x 0.528742 = 0.822044).
// The other rows likewise, each h checked by putting it back in its equation.
TEST(Decompaction, HandComputedForEachLithology) {
  const HandCase cases[] = {
      {Lithology::shale, 0.822044, 1.475197, 0.506495, 0.597114},
      {Lithology::sandstone, 0.749755, 1.280079, 0.570578, 0.737390},
      {Lithology::chalk, 0.878854, 1.532696, 0.498804, 0.553069},
      {Lithology::shaly_sandstone, 0.787431, 1.387504, 0.536287, 0.659044},
      {Lithology::limestone, 0.845580, 1.258017, 0.656113, 0.756196},
  };
  for (const HandCase& c : cases) {
    const auto name = lithology_info(c.lithology).name;
    const PorosityLaw law = porosity_law(pure(c.lithology));
    EXPECT_NEAR(solid_thickness(law, 2, 1), c.grains_2_3, 1e-6) << name;
    EXPECT_NEAR(moved(pure(c.lithology), 2, 1, 0), c.at_surface, 1e-6) << name;
    EXPECT_NEAR(solid_thickness(law, 0, 1), c.grains_0_1, 1e-6) << name;
    EXPECT_NEAR(moved(pure(c.lithology), 0, 1, 2.5), c.at_2_5, 1e-6) << name;
  }
}

TEST(Decompaction, SclaterChristieConstantsAndMixes) {
  // Table 1 of Sclater and Christie (1980).
  const struct {
    Lithology lithology;
    double phi0, c;
  } published[] = {{Lithology::shale, 0.63, 0.51},
                   {Lithology::sandstone, 0.49, 0.27},
                   {Lithology::chalk, 0.70, 0.71},
                   {Lithology::shaly_sandstone, 0.56, 0.39}};
  for (const auto& p : published) {
    const PorosityLaw law = porosity_law(pure(p.lithology));
    EXPECT_DOUBLE_EQ(law.porosity(0), p.phi0);
    EXPECT_NEAR(law.porosity(1), p.phi0 * std::exp(-p.c), 1e-15);
  }
  // A mix has the volume-weighted porosity of its parts at every depth.
  LithologyMix mix;
  mix.fraction[static_cast<std::size_t>(Lithology::shale)] = 0.6;
  mix.fraction[static_cast<std::size_t>(Lithology::sandstone)] = 0.4;
  for (double z : {0.0, 1.0, 3.5})
    EXPECT_NEAR(porosity_law(mix).porosity(z),
                0.6 * 0.63 * std::exp(-0.51 * z) + 0.4 * 0.49 * std::exp(-0.27 * z), 1e-15);
  // Siltstone is half shale, half sandstone.
  EXPECT_NEAR(porosity_law(pure(Lithology::siltstone)).porosity(2.0),
              0.5 * 0.63 * std::exp(-1.02) + 0.5 * 0.49 * std::exp(-0.54), 1e-15);
  // Without compaction a layer keeps its thickness.
  EXPECT_DOUBLE_EQ(layer_thickness(no_porosity(), 0.7, 3.0), 0.7);
}

// Against the independent script, on layers of every lithology and mixes
// moved up and down.
TEST(Decompaction, AgreesWithTheIndependentScript) {
  struct Move {
    LithologyMix mix;
    double top, h, new_top;
  };
  std::vector<Move> moves;
  for (const auto& info : lithologies()) {
    moves.push_back({pure(info.lithology), 2.0, 1.0, 0.0});
    moves.push_back({pure(info.lithology), 0.0, 0.4, 4.0});
    moves.push_back({pure(info.lithology), 1.2, 0.25, 0.6});
  }
  LithologyMix mix;
  mix.fraction[static_cast<std::size_t>(Lithology::shale)] = 0.6;
  mix.fraction[static_cast<std::size_t>(Lithology::chalk)] = 0.4;
  moves.push_back({mix, 3.0, 0.8, 0.1});
  mix.fraction = {};
  mix.fraction[static_cast<std::size_t>(Lithology::siltstone)] = 0.3;
  mix.fraction[static_cast<std::size_t>(Lithology::limestone)] = 0.7;
  moves.push_back({mix, 0.5, 2.0, 5.0});

  std::ostringstream input;
  input.precision(17);
  for (const Move& m : moves) {
    std::string rock;
    for (std::size_t i = 0; i < lithology_count; ++i) {
      if (m.mix.fraction[i] <= 0) continue;
      const auto& info = lithologies()[i];
      for (std::size_t t = 0; t < info.porosity_terms; ++t) {
        std::ostringstream term;
        term.precision(17);
        term << info.porosity[t].surface_porosity << ':' << info.porosity[t].compaction_per_km
             << ':' << m.mix.fraction[i] * info.porosity[t].weight;
        rock += (rock.empty() ? "" : "/") + term.str();
      }
    }
    input << rock << ' ' << m.top << ' ' << m.h << ' ' << m.new_top << '\n';
  }
  std::string why;
  const auto reference = testing::run_reference("decompaction_reference.py", input.str(), &why);
  if (!reference) GTEST_SKIP() << why;
  ASSERT_EQ(reference->size(), moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i)
    EXPECT_NEAR(moved(moves[i].mix, moves[i].top, moves[i].h, moves[i].new_top), (*reference)[i],
                1e-9)
        << "move " << i;
}

}  // namespace
}  // namespace well
