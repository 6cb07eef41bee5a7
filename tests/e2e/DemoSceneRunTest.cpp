#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

// The developer's demo scene, run on its own by name with the debug overlay, and a scene name
// that does not exist.
namespace {

using e2e::ProgramRun;

TEST_F(ProgramRun, TheMotionDemoLoadsAndRunsOnItsOwnWithTheStickPushed) {
  const std::string replay = Write("walk.replay", "down 270 500\nmove 300 460\nwait 1\n");
  const std::string dump = folder + "/dump.json";
  ASSERT_EQ(Run("--headless --debug --scene MotionDemo --replay " + replay + " --dump " + dump), 0)
      << Output();
  std::ifstream file(dump);
  const nlohmann::json state = nlohmann::json::parse(file);
  ASSERT_EQ(state["scenes"].size(), 1u) << state["scenes"].dump();
  EXPECT_NE(state["scenes"][0].dump().find("MotionDemo"), std::string::npos);
  EXPECT_EQ(Output().find("cannot be cut"), std::string::npos) << Output();
}

TEST_F(ProgramRun, AnUnknownSceneIsBadInput) {
  EXPECT_EQ(Run("--headless --scene Nowhere --frames 1"), 2);
  EXPECT_NE(Output().find("--scene: no scene named \"Nowhere\""), std::string::npos) << Output();
}

}  // namespace
