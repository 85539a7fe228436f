// Porosity against depth for a rock (a mix of lithologies), and the
// decompaction of a layer: its thickness at any depth of its top with its
// grain (solid) thickness conserved.
#pragma once

#include <array>
#include <cstddef>

#include "well/model/lithology.h"

namespace well {

// phi(z) = sum_k a_k exp(-c_k z), z in km: Athy (1930, AAPG Bulletin 14(1),
// 1-24) for each lithology, mixed by volume fraction (the porosity of a mix
// is the volume-weighted mean of its parts' porosities at the same depth).
struct PorosityLaw {
  std::array<double, lithology_count + 1> a{};  // fraction x weight x phi0
  std::array<double, lithology_count + 1> c{};  // 1/km
  std::size_t terms = 0;

  double porosity(double z_km) const;
  // The pore thickness between depths z1 and z2 (km): integral of phi dz.
  double pore_thickness(double z1_km, double z2_km) const;
};

PorosityLaw porosity_law(const LithologyMix& mix);
PorosityLaw no_porosity();  // --compaction none: thicknesses as given

// Grain thickness of a layer of thickness h_km whose top lies at top_km,
// porosity following the law at every depth (Sclater and Christie 1980,
// Journal of Geophysical Research 85(B7), 3711-3739, equation 2).
double solid_thickness(const PorosityLaw& law, double top_km, double h_km);

// The thickness of a layer of grain thickness solid_km with its top at
// top_km: the root h of h - pore_thickness(top, top + h) = solid, found by
// Newton's method (the function is increasing and convex in h, so from a
// start above the root the steps fall monotonically onto it).
double layer_thickness(const PorosityLaw& law, double solid_km, double top_km);
// The same from a start near the root (Newton's method converges from any
// start on this function; from below, its first step lands above the
// root). *slope, when asked, is set to dh/d(top) at the root, from which the
// thickness at a nearby top is well predicted.
double layer_thickness(const PorosityLaw& law, double solid_km, double top_km, double start_km,
                       double* slope);

}  // namespace well
