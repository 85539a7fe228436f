// Compares Fw.d and Ew.d editing with the reference editor over the bit
// patterns of 32-bit reals, for a table of field shapes:
//
//   number_edit_sweep [STRIDE]
//
// STRIDE 1 (the default) takes all 2^32 patterns, NaN and infinity among
// them; a larger stride takes every STRIDE-th, starting half a stride in,
// together with the patterns around zero, the limits of the range,
// infinity and NaN, and the reals nearest to halfway decimals. The
// work is shared out over the hardware threads. Prints the first
// disagreements and exits 1 when there is any.
#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fmtio/number_edit.h"
#include "fmtio/tests/number_edit_reference.h"

namespace {

struct Shape {
  char kind;  // 'F' or 'E'
  int width;
  int digits;
};

// The program's own fields first, then narrow and wide ones, and ones on
// either side of 16 characters, where the editor changes its way.
constexpr Shape shapes[] = {
    {'F', 10, 2}, {'F', 10, 4},  {'F', 7, 2},   {'E', 15, 4},  {'F', 1, 0},  {'F', 4, 0},
    {'F', 12, 1}, {'F', 14, 10}, {'F', 16, 8},  {'F', 17, 8},  {'F', 40, 0}, {'F', 5, 10},
    {'E', 5, 0},  {'E', 9, 4},   {'E', 17, 11}, {'E', 40, 30},
};

constexpr int max_reported = 20;

struct Sweep {
  std::atomic<std::uint64_t> compared{0};
  std::atomic<int> disagreements{0};
  std::mutex report;
};

float from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

using Editor = void (*)(float, int, int, std::string&);

void edit(bool reference, const Shape& s, float value, std::string& out) {
  const Editor fixed = reference ? fmtio::reference::edit_fixed : fmtio::edit_fixed;
  const Editor exponent =
      reference ? Editor{fmtio::reference::edit_exponent} : Editor{fmtio::edit_exponent};
  out.clear();
  (s.kind == 'F' ? fixed : exponent)(value, s.width, s.digits, out);
}

class Checker {
 public:
  explicit Checker(Sweep& sweep) : sweep_(sweep) {}
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;
  ~Checker() { sweep_.compared += compared_; }

  void check(std::uint32_t bits) {
    const float value = from_bits(bits);
    for (const Shape& s : shapes) {
      edit(true, s, value, expected_);
      edit(false, s, value, got_);
      ++compared_;
      if (got_ == expected_) continue;
      if (sweep_.disagreements++ >= max_reported) continue;
      const std::lock_guard<std::mutex> lock(sweep_.report);
      std::printf("%c%d.%d of %.9g (bits %08" PRIx32 "): expected \"%s\", got \"%s\"\n", s.kind,
                  s.width, s.digits, static_cast<double>(value), bits, expected_.c_str(),
                  got_.c_str());
    }
  }

 private:
  Sweep& sweep_;
  std::string expected_;
  std::string got_;
  std::uint64_t compared_ = 0;
};

// Patterns next to the edges of the range and of the decimal roundings.
std::vector<std::uint32_t> special_patterns() {
  std::vector<std::uint32_t> patterns;
  const std::uint32_t edges[] = {0x00000000, 0x00000001, 0x00800000, 0x3f800000,
                                 0x7f7fffff, 0x7f800000, 0x7fc00000, 0x7fffffff};
  for (std::uint32_t edge : edges) {
    for (std::uint32_t sign : {0U, 0x80000000U}) {
      for (std::uint32_t k = 0; k < 64; ++k) {
        patterns.push_back(sign | (edge + k));
        patterns.push_back(sign | (edge - k));
      }
    }
  }
  // n.5 x 10^p for n of one to eight nines and of other digits, and the
  // reals a few steps either side.
  const char* mantissas[] = {"5",      "95",      "995",      "9995",    "99995",
                             "999995", "9999995", "99999995", "15",      "125",
                             "1005",   "23455",   "666665",   "1234565", "12345675"};
  for (const char* m : mantissas) {
    for (int p = -45; p <= 38; ++p) {
      char text[48];
      std::snprintf(text, sizeof text, "%se%d", m, p);
      std::uint32_t bits;
      const float value = std::strtof(text, nullptr);
      std::memcpy(&bits, &value, sizeof bits);
      for (std::uint32_t k = 0; k < 5; ++k) {
        patterns.push_back(bits + k);
        patterns.push_back(bits - k);
        patterns.push_back((bits + k) | 0x80000000U);
      }
    }
  }
  return patterns;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t stride = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
  if (stride == 0) {
    std::fprintf(stderr, "usage: number_edit_sweep [STRIDE]\n");
    return 2;
  }
  const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  Sweep sweep;
  const std::vector<std::uint32_t> extra =
      stride > 1 ? special_patterns() : std::vector<std::uint32_t>{};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      Checker checker(sweep);
      const std::uint64_t step = stride * threads;
      for (std::uint64_t bits = (stride / 2) + t * stride; bits < (std::uint64_t{1} << 32);
           bits += step) {
        checker.check(static_cast<std::uint32_t>(bits));
      }
      for (std::size_t k = t; k < extra.size(); k += threads) checker.check(extra[k]);
    });
  }
  for (std::thread& w : workers) w.join();
  std::printf("%" PRIu64 " fields compared (stride %" PRIu64 ", %u threads), %d disagreements\n",
              sweep.compared.load(), stride, threads, sweep.disagreements.load());
  return sweep.disagreements.load() == 0 ? 0 : 1;
}
