#include "well/inference/chain_diagnostics.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unsupported/Eigen/FFT>
#include <utility>
#include <vector>

namespace well::inference {

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Draws as chains of one length, one chain after the other.
struct Chains {
  std::vector<double> values;
  std::size_t count = 0;
  std::size_t length = 0;

  std::span<const double> chain(std::size_t m) const {
    return std::span<const double>(values).subspan(m * length, length);
  }
};

// Each chain cut into its first and second halves, the middle draw of an
// odd number left out: 2M chains of N/2 (Vehtari et al. 2021, section 3.1).
Chains split_chains(std::span<const double> draws, std::size_t chains) {
  const std::size_t n = draws.size() / chains;
  const std::size_t half = n / 2;
  Chains split;
  split.count = 2 * chains;
  split.length = half;
  split.values.reserve(2 * chains * half);
  for (std::size_t m = 0; m < chains; ++m) {
    const auto first = draws.subspan(m * n, half);
    const auto second = draws.subspan(m * n + n - half, half);
    split.values.insert(split.values.end(), first.begin(), first.end());
    split.values.insert(split.values.end(), second.begin(), second.end());
  }
  return split;
}

// Rank normalisation (Vehtari et al. 2021, section 4): the rank r of each of
// the S draws pooled over all chains (ties given their average rank), turned
// into a normal score z = Phi^-1((r - 3/8) / (S + 1/4)), Blom's fractional
// offset.
Chains rank_normalised(const Chains& x) {
  const std::size_t size = x.values.size();
  // The draws with their places, sorted by value (a sort of the pairs
  // themselves: twice as fast as one of places through the values).
  std::vector<std::pair<double, std::size_t>> sorted(size);
  for (std::size_t i = 0; i < size; ++i) sorted[i] = {x.values[i], i};
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Double precision throughout (Boost's default carries the inverse error
  // function in long double, twice the time for digits no rank needs).
  using double_only = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
  const boost::math::normal_distribution<double, double_only> normal;
  const double total = static_cast<double>(size);
  Chains z{std::vector<double>(size), x.count, x.length};
  for (std::size_t i = 0; i < size;) {
    std::size_t j = i + 1;
    while (j < size && sorted[j].first == sorted[i].first) ++j;
    // Ranks i+1 ... j (from 1) shared: their average.
    const double rank = 0.5 * static_cast<double>(i + 1 + j);
    const double score = boost::math::quantile(normal, (rank - 0.375) / (total + 0.25));
    for (std::size_t k = i; k < j; ++k) z.values[sorted[k].second] = score;
    i = j;
  }
  return z;
}

// The quantile p of the draws, linear between order statistics at
// h = (S - 1) p (Hyndman and Fan 1996, definition 7), of sorted draws.
double quantile_of_sorted(const std::vector<double>& sorted, double p) {
  const double h = static_cast<double>(sorted.size() - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  if (below + 1 >= sorted.size()) return sorted.back();
  return sorted[below] + (h - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

// The chains' means, their within-chain variances s_m^2 (over N - 1), and
// the two estimates of the variance (Vehtari et al. 2021, section 3.1):
//   B = N / (M - 1) sum_m (mean_m - mean)^2,   W = 1/M sum_m s_m^2,
//   var+ = (N - 1) / N W + B / N.
struct Variances {
  std::vector<double> means;
  std::vector<double> within;  // s_m^2
  double w = 0;
  double var_plus = 0;
};

Variances variances(const Chains& x) {
  Variances v;
  const double n = static_cast<double>(x.length);
  const double m = static_cast<double>(x.count);
  for (std::size_t c = 0; c < x.count; ++c) {
    const auto chain = x.chain(c);
    const double mean = std::accumulate(chain.begin(), chain.end(), 0.0) / n;
    double squares = 0;
    for (const double value : chain) squares += (value - mean) * (value - mean);
    v.means.push_back(mean);
    v.within.push_back(squares / (n - 1));
  }
  const double grand = std::accumulate(v.means.begin(), v.means.end(), 0.0) / m;
  double between = 0;
  for (const double mean : v.means) between += (mean - grand) * (mean - grand);
  const double b = n / (m - 1) * between;
  v.w = std::accumulate(v.within.begin(), v.within.end(), 0.0) / m;
  v.var_plus = (n - 1) / n * v.w + b / n;
  return v;
}

// R-hat = sqrt(var+ / W) (Vehtari et al. 2021, section 3.1); NaN where the
// draws do not vary within the chains.
double split_r_hat(const Chains& x) {
  const Variances v = variances(x);
  if (!(v.w > 0)) return not_a_number;
  return std::sqrt(v.var_plus / v.w);
}

// The autocovariances of one chain, gamma_t = 1/N sum_{n < N - t}
// (x_n - mean)(x_{n+t} - mean) for every lag t < N, through the Fourier
// transform (Wiener-Khinchin): the power spectrum of the centred chain
// padded with zeros to a power of two at least 2N, so that no lag wraps
// round, transformed back. O(N log N).
std::vector<double> autocovariances(std::span<const double> chain, double mean,
                                    Eigen::FFT<double>& fft) {
  const std::size_t n = chain.size();
  std::size_t padded = 1;
  while (padded < 2 * n) padded *= 2;
  std::vector<double> centred(padded, 0.0);
  for (std::size_t i = 0; i < n; ++i) centred[i] = chain[i] - mean;
  std::vector<std::complex<double>> spectrum;
  fft.fwd(spectrum, centred);
  for (std::complex<double>& c : spectrum) c = std::norm(c);
  std::vector<double> sums;
  fft.inv(sums, spectrum);
  sums.resize(n);
  for (double& s : sums) s /= static_cast<double>(n);
  return sums;
}

struct SampleSize {
  double ess = not_a_number;
  double tau = not_a_number;
};

// The effective sample size of M chains of N (Vehtari et al. 2021, section
// 3.2). The autocorrelation at lag t of the chains together,
//   rho_t = 1 - (W - 1/M sum_m s_m^2 rho_{t,m}) / var+,
// rho_{t,m} = gamma_{t,m} / gamma_{0,m} that of chain m; Geyer's (1992)
// initial monotone sequence of the sums of pairs P_k = rho_{2k} + rho_{2k+1}:
// summed while positive, each taken no larger than the one before it;
//   tau = -1 + 2 sum_{k=0}^{K} P_k,   ESS = M N / tau.
// A sum as small as an alternating chain gives is bounded (a bound of ours)
// at ESS = S log10(S), S = M N.
SampleSize effective_size(const Chains& x, Eigen::FFT<double>& fft) {
  const Variances v = variances(x);
  if (!(v.w > 0)) return {};
  std::vector<std::vector<double>> gamma;
  gamma.reserve(x.count);
  for (std::size_t c = 0; c < x.count; ++c)
    gamma.push_back(autocovariances(x.chain(c), v.means[c], fft));
  const double m = static_cast<double>(x.count);
  const auto rho = [&](std::size_t t) {
    double sum = 0;
    for (std::size_t c = 0; c < x.count; ++c) {
      if (gamma[c][0] > 0) sum += v.within[c] * gamma[c][t] / gamma[c][0];
    }
    return 1.0 - (v.w - sum / m) / v.var_plus;
  };
  double tau = -1.0;
  double previous = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; 2 * k + 1 < x.length; ++k) {
    double pair = rho(2 * k) + rho(2 * k + 1);
    if (!(pair > 0)) break;
    pair = std::min(pair, previous);
    tau += 2.0 * pair;
    previous = pair;
  }
  const double total = m * static_cast<double>(x.length);
  const double bound = total * std::log10(total);
  const double ess = tau > 0 ? std::min(total / tau, bound) : bound;
  return {ess, tau};
}

// The indicator of draws at or below q, as 0 or 1.
Chains indicator(const Chains& x, double q) {
  Chains i{std::vector<double>(x.values.size()), x.count, x.length};
  std::transform(x.values.begin(), x.values.end(), i.values.begin(),
                 [q](double value) { return value <= q ? 1.0 : 0.0; });
  return i;
}

}  // namespace

ChainDiagnostics diagnose(std::span<const double> draws, std::size_t chains) {
  if (chains == 0) throw std::invalid_argument("the diagnostics need at least one chain");
  if (draws.size() % chains != 0) {
    throw std::invalid_argument(std::to_string(draws.size()) + " draws are not " +
                                std::to_string(chains) + " chains of one length");
  }
  ChainDiagnostics result{not_a_number, not_a_number, not_a_number, not_a_number};
  if (draws.size() / chains < 4) return result;
  if (!std::all_of(draws.begin(), draws.end(), [](double x) { return std::isfinite(x); })) {
    return result;
  }
  Eigen::FFT<double> fft;
  std::vector<double> sorted(draws.begin(), draws.end());
  std::sort(sorted.begin(), sorted.end());

  // The bulk: R-hat and ESS of the rank-normalised split chains.
  const Chains split = split_chains(draws, chains);
  const Chains bulk = rank_normalised(split);
  const SampleSize bulk_size = effective_size(bulk, fft);
  result.ess_bulk = bulk_size.ess;
  result.autocorrelation_time = bulk_size.tau;

  // The scale: R-hat of the draws folded about their median,
  // zeta = |theta - median(theta)|, rank-normalised (section 4).
  const double median = quantile_of_sorted(sorted, 0.5);
  std::vector<double> folded(draws.size());
  std::transform(draws.begin(), draws.end(), folded.begin(),
                 [median](double value) { return std::abs(value - median); });
  const double folded_r_hat = split_r_hat(rank_normalised(split_chains(folded, chains)));
  const double bulk_r_hat = split_r_hat(bulk);
  if (!std::isnan(bulk_r_hat) && !std::isnan(folded_r_hat)) {
    result.r_hat = std::max(bulk_r_hat, folded_r_hat);
  }

  // The tails: the ESS of the indicators I(theta <= q) of the 5% and 95%
  // quantiles, the smaller (section 4).
  const double low = effective_size(indicator(split, quantile_of_sorted(sorted, 0.05)), fft).ess;
  const double high = effective_size(indicator(split, quantile_of_sorted(sorted, 0.95)), fft).ess;
  if (!std::isnan(low) && !std::isnan(high)) result.ess_tail = std::min(low, high);
  return result;
}

}  // namespace well::inference
