#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"
#include "gameplay/GameTypes.h"

namespace {

// Every content file of the game loads with every layer's types registered; each failure is
// reported with its one message (file and JSON path).
TEST(GameContentTest, EveryContentFileLoads) {
  RegisterGameTypes();
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  std::vector<std::string> files = engine::ContentCheck::JsonFiles();
  EXPECT_GE(files.size(), 5u);
  engine::Debug::SetStderr(false);
  for (const std::string& file : files) {
    engine::World world;
    EXPECT_EQ(engine::ContentCheck::CheckFile(file), "") << file;
  }
  engine::Debug::SetStderr(true);
}

}  // namespace
