// The team runs every item of a round once, on threads of its own range,
// and is whole again after a task threw.
#include "well/inference/work_team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace well::inference {
namespace {

TEST(WorkTeam, RunsEachItemOnceOnItsThreadsRoundAfterRound) {
  for (const unsigned threads : {0u, 1u, 4u}) {
    SCOPED_TRACE(threads);
    WorkTeam team(threads);
    EXPECT_EQ(team.size(), threads == 0 ? 1u : threads);
    for (const std::size_t items : {0u, 1u, 3u, 1000u}) {
      std::vector<std::atomic<int>> runs(items);
      std::atomic<bool> thread_out_of_range{false};
      team.run(items, [&](std::size_t i, unsigned thread) {
        ++runs[i];
        if (thread >= team.size()) thread_out_of_range = true;
      });
      for (std::size_t i = 0; i < items; ++i) ASSERT_EQ(runs[i], 1) << "item " << i;
      EXPECT_FALSE(thread_out_of_range);
    }
  }
}

TEST(WorkTeam, RethrowsATasksFailureAndRunsTheNextRound) {
  WorkTeam team(4);
  EXPECT_THROW(team.run(100,
                        [](std::size_t i, unsigned) {
                          if (i == 37) throw std::runtime_error("item 37");
                        }),
               std::runtime_error);
  std::atomic<std::size_t> done{0};
  team.run(50, [&](std::size_t, unsigned) { ++done; });
  EXPECT_EQ(done, 50u);
}

}  // namespace
}  // namespace well::inference
