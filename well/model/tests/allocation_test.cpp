// A sweep's model into a reused result allocates nothing once the result
// has grown to the well's size: every operator new of this program is
// counted while the model runs.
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
  // A sweep of gradients: the sizes do not change with the values.
  WellResult result;
  ModelOptions sweep;
  model_well(well, sweep, result);
  allocations = 0;
  counting = true;
  for (int g = 20; g <= 40; g += 5) {
    sweep.gradient = g;
    model_well(well, sweep, result);
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace well
