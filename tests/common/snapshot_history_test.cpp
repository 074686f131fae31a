// The shared snapshot history: steps back and forward, a new step after going
// back drops the steps ahead, and the oldest steps go past the limit.
#include "common/snapshot_history.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Small = SnapshotHistory<int, 3>;  // three steps back at most

Small Started() { return Small{{0}}; }

TEST(SnapshotHistory, StepsBackAndForwardBetweenTheEnds) {
  Small h = Started();
  ASSERT_TRUE(AddSnapshot(h, 1));
  ASSERT_TRUE(AddSnapshot(h, 2));
  EXPECT_FALSE(SnapshotForward(h));  // the newest step
  ASSERT_TRUE(SnapshotBack(h));
  EXPECT_EQ(h.states[h.at], 1);
  ASSERT_TRUE(SnapshotBack(h));
  EXPECT_FALSE(SnapshotBack(h));  // the start
  EXPECT_EQ(h.at, 0u);
  ASSERT_TRUE(SnapshotForward(h));
  EXPECT_EQ(h.states[h.at], 1);
}

TEST(SnapshotHistory, AStepEqualToTheOneShownIsNoStep) {
  Small h = Started();
  ASSERT_TRUE(AddSnapshot(h, 4));
  EXPECT_FALSE(AddSnapshot(h, 4));
  EXPECT_EQ(h.states, (std::deque<int>{0, 4}));
}

TEST(SnapshotHistory, ANewStepAfterGoingBackDropsTheStepsAhead) {
  Small h = Started();
  for (int v : {1, 2, 3}) AddSnapshot(h, v);
  ASSERT_TRUE(SnapshotBack(h));
  ASSERT_TRUE(SnapshotBack(h));
  ASSERT_TRUE(AddSnapshot(h, 7));
  EXPECT_EQ(h.states, (std::deque<int>{0, 1, 7}));
  EXPECT_EQ(h.at, 2u);
  EXPECT_FALSE(SnapshotForward(h));
}

TEST(SnapshotHistory, KeepsTheLimitOfStepsDroppingTheOldest) {
  Small h = Started();
  for (int v = 1; v <= 5; ++v) AddSnapshot(h, v);
  EXPECT_EQ(h.states, (std::deque<int>{2, 3, 4, 5}));  // three steps back from the newest
  EXPECT_EQ(h.at, 3u);
  int back = 0;
  while (SnapshotBack(h)) ++back;
  EXPECT_EQ(back, 3);
  EXPECT_EQ(h.states[h.at], 2);
}

}  // namespace
