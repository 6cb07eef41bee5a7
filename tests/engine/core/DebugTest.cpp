/*
 * Checks that nested log captures each collect the lines logged during their own lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(LogCaptureTest, NestedCapturesSeeOnlyTheirOwnLifetime) {
  Debug::SetStderr(false);
  LogCapture outer;
  Debug::Log("first");
  {
    LogCapture inner;
    Debug::Log("second");
    EXPECT_EQ(inner.Lines(), std::vector<std::string>{"second"});
  }
  Debug::Log("third");
  EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"first", "second", "third"}));
  // The count matches inside words: "first" and "third" contain "ir", "second" does not.
  EXPECT_EQ(outer.Count("ir"), 2);
  Debug::SetStderr(true);
}

}  // namespace
}  // namespace engine
