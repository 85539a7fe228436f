// The prior distribution of one model parameter, as a value: its kind and
// the numbers that define it, and the functions that a Monte Carlo or Latin
// hypercube design (quantile), a sampler of posteriors (log_density) and a
// report (mean, sd, the support) ask of it. Parsing and writing them as text
// is in distribution_text.h.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace well::inference {

// Every value between low and high equally likely (low < high).
struct Uniform {
  double low = 0;
  double high = 1;
  bool operator==(const Uniform&) const = default;
};

// Gauss's normal distribution (sd > 0); its support is the whole line.
struct Normal {
  double mean = 0;
  double sd = 1;
  bool operator==(const Normal&) const = default;
};

// The lognormal distribution given by its median and by sigma_ln, the
// standard deviation of the natural logarithm of the value: ln X is normal
// with mean ln(median) and standard deviation sigma_ln (median > 0,
// sigma_ln > 0). Its support is (0, infinity); its mean is
// median * exp(sigma_ln^2 / 2), above the median.
struct LogNormal {
  double median = 1;
  double sigma_ln = 1;
  bool operator==(const LogNormal&) const = default;
};

// The triangular distribution: a density rising linearly from 0 at low to
// its peak at mode and falling linearly to 0 at high (low <= mode <= high,
// low < high).
struct Triangular {
  double low = 0;
  double mode = 0.5;
  double high = 1;
  bool operator==(const Triangular&) const = default;
};

// The Beta-PERT distribution (Malcolm, Roseboom, Clark and Fazar 1959,
// Operations Research 7(5), 646-669; in the form of Vose 2008, "Risk
// Analysis: A Quantitative Guide", 3rd ed., Wiley, with shape lambda = 4):
// low + (high - low) * B where B is Beta(alpha, beta),
//   alpha = 1 + 4 (mode - low) / (high - low),
//   beta  = 1 + 4 (high - mode) / (high - low),
// so that its mean is (low + 4 mode + high) / 6. Smoother than the
// triangle, with less weight in its tails (low <= mode <= high, low < high).
struct Pert {
  double low = 0;
  double mode = 0.5;
  double high = 1;
  bool operator==(const Pert&) const = default;
};

// A finite set of values, in ascending order without repeats, each with its
// probability (positive, summing to 1 up to rounding). Like Fixed, it is for
// drawing samples: a sampler of posteriors needs a density and refuses it
// (see continuous()).
struct Discrete {
  std::vector<double> values;
  std::vector<double> weights;
  bool operator==(const Discrete&) const = default;
};

// A point mass: a parameter held at one value.
struct Fixed {
  double value = 0;
  bool operator==(const Fixed&) const = default;
};

// Built checked by parse_distribution (distribution_text.h); one built by
// hand must keep the conditions stated on its kind.
using Distribution = std::variant<Uniform, Normal, LogNormal, Triangular, Pert, Discrete, Fixed>;

// The value below which a fraction p of the mass lies, for p in [0, 1]:
// p = 0 gives lowest() and p = 1 highest() (infinite for a normal); a p
// outside [0, 1], or NaN, gives NaN. Discrete: the smallest value whose
// cumulative weight reaches p.
double quantile(const Distribution& distribution, double p);

// The natural logarithm of the density at x: -infinity outside the support
// (and at its ends where the density is 0 there), NaN for a NaN x. Discrete
// and Fixed: the log of the probability of x where x is exactly one of the
// values, else -infinity; they have no density, so a sampler of posteriors
// refuses them (continuous() is false).
double log_density(const Distribution& distribution, double x);

// Whether the distribution has a density: every kind but Discrete and Fixed.
bool continuous(const Distribution& distribution);

// The ends of the support: -infinity and +infinity for a normal, 0 and
// +infinity for a lognormal (0 is not reached), the least and greatest value
// of a discrete one.
double lowest(const Distribution& distribution);
double highest(const Distribution& distribution);

// The mean and the standard deviation.
double mean(const Distribution& distribution);
double sd(const Distribution& distribution);

// How far into the tails of a normal or a lognormal the bounds of a
// parameter must lie: 4 standard deviations (of ln X for a lognormal), which
// leave P(Z < -4) = 3.17e-5 of the mass beyond each bound.
inline constexpr double tail_sds = 4.0;

// Whether the distribution suits a parameter whose values must lie in
// [low, high] (either may be infinite): nothing when it does, else what is
// wrong, starting with the distribution's text. The rule: a distribution
// with a bounded support (uniform, triangular, pert, discrete, fixed) must
// lie within [low, high]; a normal or a lognormal is accepted when its
// points tail_sds standard deviations (of ln X for a lognormal) from its
// centre lie within [low, high], and its few draws beyond a bound are put at
// that bound by quantile_within().
std::optional<std::string> check_support(const Distribution& distribution, double low, double high);

// The quantile at p, put within [low, high]: the draw of a parameter bounded
// so, for a distribution that check_support() accepts.
double quantile_within(const Distribution& distribution, double p, double low, double high);

}  // namespace well::inference
