// Random numbers that do not hang on the order of the work: the draws of
// item `index` of a run seeded `seed` come from a generator of their own,
// so that a sample, a walker's step or a shard gives the same numbers
// whatever thread computes it and whatever was computed before.
#pragma once

#include <cstdint>
#include <random>

namespace well::inference {

// SplitMix64 (Steele, Lea and Flood 2014, "Fast splittable pseudorandom
// number generators", OOPSLA '14, 453-472): one step of the mixing
// function, a bijection of 64-bit words whose outputs pass BigCrush.
std::uint64_t split_mix(std::uint64_t x);

// The generator of item `index` (and, where an item needs several
// independent streams, its `part`): a 64-bit Mersenne Twister (Matsumoto and
// Nishimura 1998) whose whole state is filled from SplitMix64 of the three
// numbers, as std::seed_seq fills it.
std::mt19937_64 random_stream(std::uint64_t seed, std::uint64_t index, std::uint64_t part = 0);

// A uniform number in the open interval (0, 1): never 0 nor 1, so that a
// quantile function is finite at it (53 random bits, shifted by half a
// step).
double open_unit(std::mt19937_64& generator);

}  // namespace well::inference
