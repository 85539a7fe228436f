#include "well/inference/random_stream.h"

#include <array>

namespace well::inference {

std::uint64_t split_mix(std::uint64_t x) {
  // The constants of SplitMix64's finaliser (Steele, Lea and Flood 2014,
  // after Stafford's variant 13 of MurmurHash3's mixer).
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::mt19937_64 random_stream(std::uint64_t seed, std::uint64_t index, std::uint64_t part) {
  const std::uint64_t a = split_mix(seed);
  const std::uint64_t b = split_mix(a ^ index);
  const std::uint64_t c = split_mix(b ^ split_mix(part));
  std::array<std::uint32_t, 8> words{};
  std::uint64_t x = c;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    x = split_mix(x);
    words[i] = static_cast<std::uint32_t>(x);
    words[i + 1] = static_cast<std::uint32_t>(x >> 32);
  }
  std::seed_seq sequence(words.begin(), words.end());
  return std::mt19937_64(sequence);
}

double open_unit(std::mt19937_64& generator) {
  constexpr double step = 1.0 / 9007199254740992.0;  // 2^-53
  return (static_cast<double>(generator() >> 11) + 0.5) * step;
}

}  // namespace well::inference
