#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/core/DebugMode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/TempFolder.h"

namespace {

// The program run in this process for a few headless frames, so the flag it leaves for
// the game can be read.
int RunProgram(const std::string& dataDir, bool debug) {
  std::vector<const char*> args = {
      "ferryport",  "--headless",    "--frames",      "3",
      "--data-dir", dataDir.c_str(), "--content-dir", FERRYPORT_CONTENT_DIR};
  if (debug) args.push_back("--debug");
  const int code = app::Run(static_cast<int>(args.size()), args.data());
  engine::PlayerPrefs::Uninstall();
  return code;
}

TEST(DebugFlagTest, TheProgramsFlagReachesTheGame) {
  engine::TempFolder temp;
  const std::string data = temp / "data";
  ASSERT_EQ(RunProgram(data, true), app::kExitOk);
  EXPECT_TRUE(engine::DebugMode::On());
  ASSERT_EQ(RunProgram(data, false), app::kExitOk);
  EXPECT_FALSE(engine::DebugMode::On());
}

}  // namespace
