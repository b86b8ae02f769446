/*
 * Checks that a BeepRecorder counts only the beeps made while it is the innermost recorder, and
 * that the outer one counts again once the inner is gone.
 */
#include "BeepSeam.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(BeepSeam, RecorderCountsTheBeepsAndRestoresTheBeeperItReplaced) {
  BeepRecorder outer;
  Beep();
  {
    BeepRecorder inner;
    Beep();
    Beep();
    EXPECT_EQ(inner.Count(), 2);
  }
  Beep();
  EXPECT_EQ(outer.Count(), 2);
}
