// The evidence on the meuse data set of R's sp, read by the fixture of the
// tests against gstat.
#include <gtest/gtest.h>

#include "chooser/evidence/cyclic.h"
#include "chooser/evidence/trend.h"
#include "spatial/tests/gstat_meuse.h"

namespace {

using spatial::testing::GstatAgreement;

// Log zinc over the meuse flood plain is a smooth correlated surface, its
// power in the longest waves: strong against white noise, not against the
// background of waves of its length, so no cycle.
TEST_F(GstatAgreement, MeuseIsNotCyclic) {
  const auto cyclic = chooser::evidence::cyclic_evidence(
      points_, chooser::evidence::trend_evidence(points_).residuals);
  EXPECT_FALSE(cyclic.evidence.answer) << cyclic.evidence.detail;
}

}  // namespace
