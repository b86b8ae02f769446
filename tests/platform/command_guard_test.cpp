/*
 * Checks that RunGuarded ends a command at its first thrown error, returns false and shows the
 * exception's text unchanged through the message seam.
 */
#include "CommandGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MessageSeam.h"

using namespace platform;

TEST(CommandGuard, AnErrorEndsTheCommandAndShowsItsOwnText) {
  MessageRecorder recorder;
  bool after = false;
  EXPECT_FALSE(RunGuarded([&] {
    throw std::runtime_error("Cannot save /tmp/x.php: Permission denied");
    after = true;
  }));
  EXPECT_FALSE(after);
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"Cannot save /tmp/x.php: Permission denied"}));
  EXPECT_TRUE(RunGuarded([] {}));
  // Still one message: a body that returns normally shows nothing and yields true.
  EXPECT_EQ(recorder.Requests().size(), 1u);
}
