#include "well/inference/ensemble_sampler.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "text/number_text.h"
#include "well/inference/random_stream.h"
#include "well/inference/work_team.h"

namespace well::inference {

double Chain::acceptance_rate() const {
  return proposed == 0 ? 0.0 : static_cast<double>(accepted) / static_cast<double>(proposed);
}

namespace {

void check_settings(std::span<const double> initial, const EnsembleSettings& settings) {
  const std::size_t walkers = settings.walkers;
  if (walkers < 4) {
    throw std::invalid_argument("the ensemble needs at least 4 walkers, not " +
                                std::to_string(walkers));
  }
  if (initial.empty() || initial.size() % walkers != 0) {
    throw std::invalid_argument("the initial positions (" + std::to_string(initial.size()) +
                                " numbers) are not " + std::to_string(walkers) +
                                " walkers of one or more dimensions");
  }
  const std::size_t dims = initial.size() / walkers;
  if (walkers < 2 * dims) {
    throw std::invalid_argument(
        "the ensemble needs at least twice as many walkers as dimensions: " +
        std::to_string(walkers) + " walkers for " + std::to_string(dims) + " dimensions");
  }
  if (!(settings.stretch > 1.0) || !std::isfinite(settings.stretch)) {
    throw std::invalid_argument("the stretch of the move must be above 1, not " +
                                text::shortest_text(settings.stretch));
  }
}

// A log density the sampler cannot use: +infinity would be taken and never
// left, NaN neither taken nor refused by the acceptance rule.
void check_log_density(double value, std::size_t walker, std::size_t step) {
  if (std::isnan(value) || value == std::numeric_limits<double>::infinity()) {
    throw std::domain_error("the log density of walker " + std::to_string(walker) +
                            "'s proposal at step " + std::to_string(step) + " is " +
                            text::shortest_text(value));
  }
}

// A whole number uniform in [0, n) from one draw (n far below 2^53): the
// product rounds up to n for u just below 1, so it is kept below n.
std::size_t uniform_index(RandomStream& generator, std::size_t n) {
  const auto k = static_cast<std::size_t>(open_unit(generator) * static_cast<double>(n));
  return std::min(k, n - 1);
}

// The state of every walker before the step being made: where it is, its
// log density and extras; the walkers of the half already moved in this
// step are read from the step's own slots.
struct EnsembleState {
  std::span<const double> initial;
  std::vector<double> initial_log_density;
  std::vector<double> initial_extra;
  Chain& chain;

  std::size_t slot(std::size_t step, std::size_t walker) const {
    return step * chain.walkers + walker;
  }
  // The walker's state at the end of `step`, or its initial state for
  // step == -1 written as `before_first`.
  const double* position(bool before_first, std::size_t step, std::size_t walker) const {
    return before_first ? initial.data() + walker * chain.dims
                        : chain.position.data() + slot(step, walker) * chain.dims;
  }
  double log_density(bool before_first, std::size_t step, std::size_t walker) const {
    return before_first ? initial_log_density[walker] : chain.log_density[slot(step, walker)];
  }
  const double* extra(bool before_first, std::size_t step, std::size_t walker) const {
    return before_first ? initial_extra.data() + walker * chain.extras
                        : chain.extra.data() + slot(step, walker) * chain.extras;
  }
};

struct Half {
  std::size_t begin;
  std::size_t end;
  std::size_t size() const { return end - begin; }
};

}  // namespace

Chain run_ensemble(const LogTarget& target, std::span<const double> initial, std::size_t extras,
                   const EnsembleSettings& settings,
                   const std::function<void(std::size_t steps_done)>& progress) {
  check_settings(initial, settings);
  const std::size_t walkers = settings.walkers;
  const std::size_t dims = initial.size() / walkers;
  const std::size_t steps = settings.steps;
  const double a = settings.stretch;

  Chain chain;
  chain.walkers = walkers;
  chain.steps = steps;
  chain.dims = dims;
  chain.extras = extras;
  chain.position.resize(steps * walkers * dims);
  chain.log_density.resize(steps * walkers);
  chain.extra.resize(steps * walkers * extras);
  chain.proposed = steps * walkers;

  // No more threads than walkers in a half: the rest would only wait.
  const Half halves[2] = {{0, walkers / 2}, {walkers / 2, walkers}};
  WorkTeam team(
      std::min<unsigned>(std::max(1u, settings.threads), static_cast<unsigned>(halves[1].size())));

  EnsembleState state{initial, std::vector<double>(walkers), std::vector<double>(walkers * extras),
                      chain};
  team.run(walkers, [&](std::size_t k, unsigned thread) {
    state.initial_log_density[k] =
        target(initial.subspan(k * dims, dims),
               std::span<double>(state.initial_extra.data() + k * extras, extras), thread);
  });
  for (std::size_t k = 0; k < walkers; ++k) {
    if (!std::isfinite(state.initial_log_density[k])) {
      throw std::invalid_argument("walker " + std::to_string(k) +
                                  " starts where the log density is " +
                                  text::shortest_text(state.initial_log_density[k]) +
                                  ": every walker must start where it is finite");
    }
  }

  std::atomic<std::size_t> accepted{0};
  for (std::size_t s = 0; s < steps; ++s) {
    for (int h = 0; h < 2; ++h) {
      const Half movers = halves[h];
      const Half others = halves[1 - h];
      // The first half moves against the second as it was after the last
      // step; the second against the first as it is after this one.
      const bool others_before_first = s == 0 && h == 0;
      const std::size_t others_step = h == 0 ? s - 1 : s;
      team.run(movers.size(), [&](std::size_t i, unsigned thread) {
        const std::size_t k = movers.begin + i;
        const bool before_first = s == 0;
        const double* x = state.position(before_first, s - 1, k);
        const double x_log_density = state.log_density(before_first, s - 1, k);

        // The stretch move of Goodman and Weare (2010): a partner X_j of the
        // other half, Z from g(z) proportional to 1/sqrt(z) on [1/a, a],
        // drawn by inverting its distribution function
        // (sqrt(z) - 1/sqrt(a)) / (sqrt(a) - 1/sqrt(a)) = u, that is
        // sqrt(z) = (1 + (a - 1) u) / sqrt(a); the proposal
        // Y = X_j + Z (X_k - X_j).
        RandomStream generator = random_stream(settings.seed, s * walkers + k);
        const std::size_t j = others.begin + uniform_index(generator, others.size());
        const double root = 1.0 + (a - 1.0) * open_unit(generator);
        const double z = root * root / a;
        const double* partner = state.position(others_before_first, others_step, j);

        const std::size_t slot = state.slot(s, k);
        double* y = chain.position.data() + slot * dims;
        for (std::size_t d = 0; d < dims; ++d) y[d] = partner[d] + z * (x[d] - partner[d]);
        double* y_extra = chain.extra.data() + slot * extras;
        const double y_log_density =
            target(std::span<const double>(y, dims), std::span<double>(y_extra, extras), thread);
        check_log_density(y_log_density, k, s);

        // Taken with probability min(1, Z^(d-1) p(Y) / p(X_k)), d the
        // dimensions: the Z^(d-1) makes the move keep p (Goodman and Weare
        // 2010; Foreman-Mackey et al. 2013, section 2).
        const double log_ratio =
            static_cast<double>(dims - 1) * std::log(z) + y_log_density - x_log_density;
        if (std::log(open_unit(generator)) < log_ratio) {
          chain.log_density[slot] = y_log_density;
          accepted.fetch_add(1, std::memory_order_relaxed);
        } else {
          std::copy(x, x + dims, y);
          const double* x_extra = state.extra(before_first, s - 1, k);
          std::copy(x_extra, x_extra + extras, y_extra);
          chain.log_density[slot] = x_log_density;
        }
      });
    }
    if (progress) progress(s + 1);
  }
  chain.accepted = accepted.load();
  return chain;
}

namespace {

std::vector<double> walker_draws(const Chain& chain, std::size_t first_step,
                                 const std::vector<double>& values, std::size_t width,
                                 std::size_t index) {
  if (index >= width) {
    throw std::invalid_argument("the chain has " + std::to_string(width) +
                                " numbers per state, not " + std::to_string(index + 1));
  }
  const std::size_t kept = first_step < chain.steps ? chain.steps - first_step : 0;
  std::vector<double> draws;
  draws.reserve(chain.walkers * kept);
  for (std::size_t k = 0; k < chain.walkers; ++k) {
    for (std::size_t s = first_step; s < chain.steps; ++s) {
      draws.push_back(values[(s * chain.walkers + k) * width + index]);
    }
  }
  return draws;
}

}  // namespace

std::vector<double> position_draws(const Chain& chain, std::size_t dim, std::size_t first_step) {
  return walker_draws(chain, first_step, chain.position, chain.dims, dim);
}

std::vector<double> extra_draws(const Chain& chain, std::size_t index, std::size_t first_step) {
  return walker_draws(chain, first_step, chain.extra, chain.extras, index);
}

}  // namespace well::inference
