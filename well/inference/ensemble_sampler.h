// The affine-invariant ensemble sampler of Goodman and Weare (2010,
// "Ensemble samplers with affine invariance", Communications in Applied
// Mathematics and Computational Science 5(1), 65-80) with its stretch move,
// in the parallel form of Foreman-Mackey, Hogg, Lang and Goodman (2013,
// PASP 125, 306-312, section 2): the walkers in two halves, each half moved
// at once, on threads, using the positions of the other.
//
// The chain does not hang on the number of threads: the random numbers of
// walker k at step s come from random_stream(seed, s * walkers + k).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace well::inference {

struct EnsembleSettings {
  std::size_t walkers = 0;  // at least 4 and at least twice the dimensions
  std::size_t steps = 0;    // steps of the whole ensemble kept in the chain
  double stretch = 2.0;     // a of the stretch move, above 1
  std::uint64_t seed = 1;
  unsigned threads = 1;  // targets evaluated at once (0 is taken as 1)
};

// The log density of the target at x (up to a constant; -infinity where the
// density is zero; +infinity and NaN are refused), with whatever the caller
// wants kept with the state (model outputs, say) written into `extras`,
// whose size is fixed for a run. Called from several threads at once:
// `thread` (0 up to the threads of the run) lets the caller keep buffers per
// thread.
using LogTarget =
    std::function<double(std::span<const double> x, std::span<double> extras, unsigned thread)>;

// The state of every walker after every step.
struct Chain {
  std::size_t walkers = 0;
  std::size_t steps = 0;
  std::size_t dims = 0;
  std::size_t extras = 0;
  std::vector<double> position;     // steps x walkers x dims
  std::vector<double> log_density;  // steps x walkers
  std::vector<double> extra;        // steps x walkers x extras
  std::size_t accepted = 0;         // proposals taken
  std::size_t proposed = 0;         // steps x walkers

  double acceptance_rate() const;  // 0 when nothing was proposed
};

// Runs the ensemble from `initial` (walkers x dims, walker by walker; the
// dimensions are initial.size() / walkers) for settings.steps steps.
// `progress`, when given, is told the steps done after each step, from the
// calling thread; an exception it throws, like one the target throws, ends
// the run and comes out of here. Throws std::invalid_argument on too few
// walkers, a stretch not above 1, an `initial` of the wrong size, or a walker
// whose initial log density is not finite (the message names the walker);
// std::domain_error when the target gives +infinity or NaN.
Chain run_ensemble(const LogTarget& target, std::span<const double> initial, std::size_t extras,
                   const EnsembleSettings& settings,
                   const std::function<void(std::size_t steps_done)>& progress = {});

// Draws of one quantity for the diagnostics of chain_diagnostics.h: dimension
// `dim` of the position (or extra number `index`) of every walker from step
// `first_step` on, walker by walker (walkers x (steps - first_step)).
std::vector<double> position_draws(const Chain& chain, std::size_t dim, std::size_t first_step);
std::vector<double> extra_draws(const Chain& chain, std::size_t index, std::size_t first_step);

}  // namespace well::inference
