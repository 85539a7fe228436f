// Whether Markov chains have mixed and how much they are worth: the
// rank-normalised split-R-hat, the bulk and tail effective sample sizes of
// Vehtari, Gelman, Simpson, Carpenter and Buerkner (2021, "Rank-
// normalization, folding, and localization: an improved R-hat for assessing
// convergence of MCMC", Bayesian Analysis 16(2), 667-718, sections 3-4 and
// appendix A), for one scalar quantity over several chains.
#pragma once

#include <cstddef>
#include <span>

namespace well::inference {

struct ChainDiagnostics {
  // The larger of the rank-normalised split-R-hat of the draws and of the
  // draws folded about their median: near 1 for chains that agree in
  // location and in scale.
  double r_hat;
  // The effective sample size of the rank-normalised split chains (the
  // bulk), and the smaller of those of the indicators of the 5% and 95%
  // quantiles (the tails): draws in all the chains.
  double ess_bulk;
  double ess_tail;
  // The integrated autocorrelation time of the bulk, in draws of one chain:
  // the draws in all chains over ess_bulk where that is not bounded.
  double autocorrelation_time;
};

// The diagnostics of `draws`: `chains` chains of draws.size() / chains
// draws each, one chain after the other. Each chain is split into halves
// (its middle draw left out when the number is odd). All four are NaN for
// chains of fewer than 4 draws, for draws not all finite, and for a quantity
// that does not vary (ess_tail alone where only the indicators of a tail do
// not). Throws std::invalid_argument for no chains, or draws that are not
// `chains` chains of one length.
ChainDiagnostics diagnose(std::span<const double> draws, std::size_t chains);

}  // namespace well::inference
