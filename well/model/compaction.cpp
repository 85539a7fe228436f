#include "well/model/compaction.h"

#include <cmath>

namespace well {

double PorosityLaw::porosity(double z_km) const {
  double phi = 0;
  for (std::size_t k = 0; k < terms; ++k) phi += a[k] * std::exp(-c[k] * z_km);
  return phi;
}

double PorosityLaw::pore_thickness(double z1_km, double z2_km) const {
  // integral of a exp(-c z) from z1 to z2 = (a / c) exp(-c z1) (1 - exp(-c (z2 - z1)))
  double pores = 0;
  for (std::size_t k = 0; k < terms; ++k)
    pores += a[k] / c[k] * std::exp(-c[k] * z1_km) * -std::expm1(-c[k] * (z2_km - z1_km));
  return pores;
}

PorosityLaw porosity_law(const LithologyMix& mix) {
  PorosityLaw law;
  for (std::size_t i = 0; i < lithology_count; ++i) {
    if (mix.fraction[i] <= 0) continue;
    const LithologyInfo& info = lithologies()[i];
    for (std::size_t t = 0; t < info.porosity_terms; ++t) {
      const PorosityTerm& term = info.porosity[t];
      // Terms with the same coefficient are merged (siltstone and shale).
      std::size_t k = 0;
      while (k < law.terms && law.c[k] != term.compaction_per_km) ++k;
      if (k == law.terms) {
        law.c[k] = term.compaction_per_km;
        ++law.terms;
      }
      law.a[k] += mix.fraction[i] * term.weight * term.surface_porosity;
    }
  }
  return law;
}

PorosityLaw no_porosity() {
  return {};
}

double solid_thickness(const PorosityLaw& law, double top_km, double h_km) {
  return h_km - law.pore_thickness(top_km, top_km + h_km);
}

double layer_thickness(const PorosityLaw& law, double solid_km, double top_km) {
  if (solid_km <= 0) return 0;
  if (law.terms == 0) return solid_km;
  // The mean porosity of the layer is below the porosity at its top, so
  // solid / (1 - phi(top)) lies above the root.
  return layer_thickness(law, solid_km, top_km, solid_km / (1 - law.porosity(top_km)), nullptr);
}

double layer_thickness(const PorosityLaw& law, double solid_km, double top_km, double start_km,
                       double* slope) {
  if (slope != nullptr) *slope = 0;
  if (solid_km <= 0) return 0;
  if (law.terms == 0) return solid_km;
  // With e_k = exp(-c_k top) and f_k = exp(-c_k h): pores = sum (a_k / c_k)
  // e_k (1 - f_k) and the porosity at the base = sum a_k e_k f_k, so one
  // exponential per term and step.
  std::array<double, lithology_count + 1> at_top{};
  double phi_top = 0;
  for (std::size_t k = 0; k < law.terms; ++k) {
    at_top[k] = law.a[k] * std::exp(-law.c[k] * top_km);
    phi_top += at_top[k];
  }
  double h = start_km, phi_base = phi_top;
  for (int iteration = 0; iteration < 50; ++iteration) {
    double pores = 0;
    phi_base = 0;
    for (std::size_t k = 0; k < law.terms; ++k) {
      const double f = std::exp(-law.c[k] * h);
      pores += at_top[k] / law.c[k] * (1 - f);
      phi_base += at_top[k] * f;
    }
    const double step = (h - pores - solid_km) / (1 - phi_base);
    h -= step;
    // Quadratic convergence: after a step this small the error left is
    // below 1e-14 km.
    if (std::abs(step) <= 1e-7) break;
  }
  // Moving the top down by dz thins the layer by the pores it loses: the
  // grain balance differentiated, dh/dz = -(phi(top) - phi(base)) / (1 - phi(base)).
  if (slope != nullptr) *slope = -(phi_top - phi_base) / (1 - phi_base);
  return h;
}

}  // namespace well
