// The census and the evidences on 10,000 scattered points (a sine pattern
// on a plane, with noise), with the variogram of the errors question, run
// side by side with two baselines:
// reading the file alone, and the nearest neighbour of every point by a plain
// search over all pairs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/errors.h"
#include "chooser/evidence/lines.h"
#include "chooser/evidence/trend.h"
#include "spatial/census.h"
#include "spatial/read_points.h"
#include "spatial/variogram.h"

namespace {

using namespace spatial;
using namespace chooser::evidence;

constexpr std::size_t point_count = 10000;

const std::string& file_text() {
  static const std::string text = [] {
    std::mt19937_64 random(16);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    std::normal_distribution<double> noise(0.0, 2.0);
    std::string made = "x y z\n";
    char line[96];
    for (std::size_t i = 0; i < point_count; ++i) {
      const double x = place(random), y = place(random);
      const double z = 50.0 + 0.01 * x +
                       10.0 * std::sin(2.0 * 3.141592653589793 * (0.5 * x + 0.866 * y) / 200.0) +
                       noise(random);
      std::snprintf(line, sizeof line, "%.3f %.3f %.4f\n", x, y, z);
      made += line;
    }
    return made;
  }();
  return text;
}

const PointFile& file() {
  static const PointFile points = read_points(file_text());
  return points;
}

void read_file_alone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(read_points(file_text()));
}
BENCHMARK(read_file_alone)->Unit(benchmark::kMillisecond);

void all_pairs_nearest(benchmark::State& state) {
  const Points& points = file().points;
  for (auto _ : state) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      double best = std::numeric_limits<double>::infinity();
      for (std::size_t j = 0; j < points.size(); ++j) {
        const double dx = points[i].x - points[j].x, dy = points[i].y - points[j].y;
        if (j != i) best = std::min(best, dx * dx + dy * dy);
      }
      sum += std::sqrt(best);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(all_pairs_nearest)->Unit(benchmark::kMillisecond);

void census(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(take_census(file()));
}
BENCHMARK(census)->Unit(benchmark::kMillisecond);

void lines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lines_evidence(file().points));
}
BENCHMARK(lines)->Unit(benchmark::kMillisecond);

void trend(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(trend_evidence(file().points));
}
BENCHMARK(trend)->Unit(benchmark::kMillisecond);

void cyclic(benchmark::State& state) {
  const std::vector<double> residuals = trend_evidence(file().points).residuals;
  for (auto _ : state) benchmark::DoNotOptimize(cyclic_evidence(file().points, residuals));
}
BENCHMARK(cyclic)->Unit(benchmark::kMillisecond);

// The file read, its census and the three evidences, as a report takes
// them; the lines evidence for what follows.
LineEvidence read_census_and_evidence_once(PointFile& points) {
  points = read_points(file_text());
  benchmark::DoNotOptimize(take_census(points));
  LineEvidence l = lines_evidence(points.points);
  const TrendEvidence t = trend_evidence(points.points);
  benchmark::DoNotOptimize(cyclic_evidence(points.points, t.residuals, l.line_of_point));
  return l;
}

// What a report needs before the cross-validation: the file read, its
// census and the three evidences.
void read_census_and_evidence(benchmark::State& state) {
  for (auto _ : state) {
    PointFile points;
    benchmark::DoNotOptimize(read_census_and_evidence_once(points));
  }
}
BENCHMARK(read_census_and_evidence)->Unit(benchmark::kMillisecond);

// The variogram of the errors question alone: its bins (all the pairs within
// the cutoff) and the three models fitted.
void variogram(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(spatial::fit_variogram(file().points));
}
BENCHMARK(variogram)->Unit(benchmark::kMillisecond);

// All the report works out before its cross-validation: the above, the
// variogram and the errors evidence.
void read_census_evidence_and_variogram(benchmark::State& state) {
  for (auto _ : state) {
    PointFile points;
    const LineEvidence l = read_census_and_evidence_once(points);
    const auto fit = spatial::fit_variogram(points.points);
    benchmark::DoNotOptimize(
        chooser::evidence::errors_evidence(points.points, fit, l.line_of_point));
  }
}
BENCHMARK(read_census_evidence_and_variogram)->Unit(benchmark::kMillisecond);

}  // namespace
