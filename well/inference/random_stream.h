// Random numbers that do not hang on the order of the work: the draws of
// item `index` of a run seeded `seed` come from a generator of their own,
// so that a sample, a walker's step or a shard gives the same numbers
// whatever thread computes it and whatever was computed before.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace well::inference {

// SplitMix64 (Steele, Lea and Flood 2014, "Fast splittable pseudorandom
// number generators", OOPSLA '14, 453-472): one step of the mixing
// function, a bijection of 64-bit words whose outputs pass BigCrush.
std::uint64_t split_mix(std::uint64_t x);

// xoshiro256** (Blackman and Vigna 2021, "Scrambled linear pseudorandom
// number generators", ACM Transactions on Mathematical Software 47(4), 36):
// 256 bits of state, period 2^256 - 1, every output bit passing BigCrush
// and PractRand; a uniform random bit generator for <random>. Cheap to
// start (four words), so that a stream per item costs next to nothing.
class RandomStream {
 public:
  using result_type = std::uint64_t;
  explicit RandomStream(const std::array<std::uint64_t, 4>& state) : s_(state) {}
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()();

 private:
  std::array<std::uint64_t, 4> s_;
};

// The generator of item `index` (and, where an item needs several
// independent streams, its `part`): xoshiro256** whose four words of state
// are SplitMix64 outputs from the three numbers, as its authors seed it.
RandomStream random_stream(std::uint64_t seed, std::uint64_t index, std::uint64_t part = 0);

// A uniform number in the open interval (0, 1): never 0 nor 1, so that a
// quantile function is finite at it (53 random bits, shifted by half a
// step).
double open_unit(RandomStream& generator);

}  // namespace well::inference
