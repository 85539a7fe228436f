// A sweep's model into a reused result allocates nothing once the result
// has grown to the well's size, whether it builds the burial or keeps it:
// every operator new of this program is counted while the model runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "well/maturity/horizon_maturity.h"
#include "well/model/tests/test_wells.h"
#include "well/model/well_model.h"

namespace {
[[maybe_unused]] bool counting = false;
[[maybe_unused]] long allocations = 0;
}  // namespace

// Under AddressSanitizer its own operators take some of the calls, so the
// count would be wrong and the pairs mismatched: the test is skipped there.
#if defined(__SANITIZE_ADDRESS__)
#define WELL_MODEL_COUNTS_ALLOCATIONS 0
#else
#define WELL_MODEL_COUNTS_ALLOCATIONS 1
// Every form the library may call, so that each new has its own delete.
// GCC, inlining these into a caller, sees a free of what operator new
// returned and warns of a mismatch, though the two are one pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace well {
namespace {

TEST(WellModelAllocations, NoneInSteadyState) {
  if (!WELL_MODEL_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations cannot be counted";
  const WellFile well = testing::example_well();
  struct Case {
    const char* name;
    ModelOptions options;
  };
  ModelOptions probes;
  probes.probes = true;
  ModelOptions heatflow;
  heatflow.heatflow = 65;
  ModelOptions eroded;
  eroded.erosions = {{1, 420.0}};
  ModelOptions none;
  none.compaction = Compaction::none;
  ModelOptions columns;
  columns.columns = true;
  for (const Case& c :
       {Case{"as in the file", {}}, Case{"probes", probes}, Case{"heat flow", heatflow},
        Case{"erosion", eroded}, Case{"no compaction", none}, Case{"columns", columns}}) {
    WellResult result;
    allocations = 0;
    counting = true;
    model_well(well, c.options, result);  // a fresh result grows: the count sees it
    counting = false;
    EXPECT_GT(allocations, 10) << c.name;
    model_well(well, c.options, result);
    allocations = 0;
    counting = true;
    model_well(well, c.options, result);
    counting = false;
    EXPECT_EQ(allocations, 0) << c.name;
  }
}

// Sweeps of thermal options keep the burial of their first model and work
// out temperatures alone, into the result as it is: nothing is allocated,
// for horizons, probes, columns and the profile, under gradients or heat
// flows.
TEST(WellModelAllocations, NoneWhenOnlyTemperaturesChange) {
  if (!WELL_MODEL_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations cannot be counted";
  const WellFile well = testing::example_well();
  struct Sweep {
    const char* name;
    ModelOptions base;
    void (*set)(ModelOptions&, int step);
  };
  ModelOptions all;
  all.probes = all.columns = true;
  ModelOptions heatflow = all;
  heatflow.heatflow = 65;
  const Sweep sweeps[] = {
      {"gradients", {}, [](ModelOptions& o, int step) { o.gradient = 20 + 5 * step; }},
      {"gradient factors", all,
       [](ModelOptions& o, int step) { o.gradient_factor = 0.8 + 0.1 * step; }},
      {"heat-flow factors", heatflow,
       [](ModelOptions& o, int step) { o.heatflow_factor = 0.8 + 0.1 * step; }},
      {"a regime's value and surface", heatflow,
       [](ModelOptions& o, int step) {
         o.regime_values = {{2, 50.0 + step}};
         o.regime_surfaces = {{1, 10.0 + step}};
       }},
  };
  for (const Sweep& sweep : sweeps) {
    ModelOptions options = sweep.base;
    sweep.set(options, 0);  // the sizes of the options' own vectors
    WellResult result;
    model_well(well, options, result);
    const std::size_t burials = result.workspace.burials;
    allocations = 0;
    counting = true;
    for (int step = 1; step <= 4; ++step) {
      sweep.set(options, step);
      model_well(well, options, result);
    }
    counting = false;
    EXPECT_EQ(allocations, 0) << sweep.name;
    EXPECT_EQ(result.workspace.burials, burials) << sweep.name << ": the burial was built again";
  }
}

}  // namespace
}  // namespace well
