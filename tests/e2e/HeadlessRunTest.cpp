#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

using e2e::ProgramRun;

TEST_F(ProgramRun, HeadlessReplayRunsToItsEndAndWritesTheDump) {
  std::string replay = Write("run.replay", "# press and hold\ndown 10 10\nwait 0.5\nup 10 10\n");
  std::string dump = folder + "/dump.json";
  ASSERT_EQ(Run("--headless --replay " + replay + " --dump " + dump), 0) << Output();
  std::ifstream file(dump);
  nlohmann::json state = nlohmann::json::parse(file);
  EXPECT_GE(state["frames"].get<int>(), 30);
  EXPECT_TRUE(state["prefs"].is_object());
  EXPECT_TRUE(state["scenes"].is_array());
  EXPECT_TRUE(state["objects"].is_array());
}

TEST_F(ProgramRun, BadInputExitsWithCodeTwoAndOneMessage) {
  EXPECT_EQ(Run("--headless --frames nope"), 2);
  EXPECT_NE(Output().find("--frames needs a whole number"), std::string::npos);
  std::string replay = Write("bad.replay", "wait 0.1\nfly 1 2\n");
  EXPECT_EQ(Run("--headless --replay " + replay), 2);
  EXPECT_NE(Output().find("bad.replay:2:"), std::string::npos);
  EXPECT_EQ(Run("--headless --replay " + folder + "/missing.replay"), 2);
  EXPECT_NE(Output().find("cannot read the replay file"), std::string::npos);
}

TEST_F(ProgramRun, BootsThroughTheBootSceneAndLoadsTheLevelWithNothingUnexpectedInTheLog) {
  std::string dump = folder + "/dump.json";
  std::string log = folder + "/game.log";
  ASSERT_EQ(Run("--headless --seconds 3 --log " + log + " --dump " + dump), 0) << Output();
  std::ifstream lines(log);
  std::vector<std::string> logged;
  for (std::string line; std::getline(lines, line);) logged.push_back(line);
  // The audio manager hands over the game's mixer, which a headless run plays on the null
  // device, opened once.
  const std::string nullDevice = "Audio: using the null device, no sound is output (requested)";
  // The first port's ferry docks there at the level load: a heavy pulse, and half a second
  // later the ferry counts as arrived and no ferry is under way.
  EXPECT_EQ(logged,
            (std::vector<std::string>{
                "PublisherSdk: initialising", "PublisherSdk: ready", nullDevice,
                "Create level List", "Initalized Level: Level1(Clone)", "Haptics: Heavy impact",
                "Trying", "PlayerStoppedDrawing", "ferryport: ran 180 frames"}));
  std::ifstream file(dump);
  nlohmann::json state = nlohmann::json::parse(file);
  EXPECT_EQ(state["scenes"], nlohmann::json::parse(R"(["ManagerScene","GameScene"])"));
  EXPECT_EQ(state["prefs"]["LevelList"], R"({"levels":[0]})");
}

// A replay taps the HUD's settings button by name: the settings panel opens, pausing the
// game, and the dump lists the panel's buttons with their places on the screen.
TEST_F(ProgramRun, TapNamePressesTheButtonOfThatNameOrStopsNamingTheLine) {
  std::string replay = Write("settings.replay", "wait 3\ntapname SettingsButton\nwait 1\n");
  std::string dump = folder + "/dump.json";
  ASSERT_EQ(Run("--headless --replay " + replay + " --dump " + dump), 0) << Output();
  std::ifstream file(dump);
  nlohmann::json state = nlohmann::json::parse(file);
  std::vector<std::string> names;
  for (const nlohmann::json& button : state["buttons"]) {
    names.push_back(button["name"]);
    EXPECT_TRUE(button["screen"].is_array()) << button.dump();
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "CloseButton"), names.end())
      << state["buttons"].dump();
  EXPECT_LT(state["gameTime"].get<double>(), state["unscaledTime"].get<double>() - 0.5)
      << "the open panel pauses the game";
  EXPECT_EQ(state["currencies"].size(), 1u);
  replay = Write("missing.replay", "wait 0.5\ntapname NoSuchButton\n");
  EXPECT_EQ(Run("--headless --replay " + replay), 2);
  EXPECT_NE(Output().find("replay line 2: no active button named \"NoSuchButton\""),
            std::string::npos)
      << Output();
}

TEST_F(ProgramRun, FramesLimitStopsTheRun) {
  std::string dump = folder + "/dump.json";
  ASSERT_EQ(Run("--headless --frames 12 --dump " + dump), 0) << Output();
  std::ifstream file(dump);
  EXPECT_EQ(nlohmann::json::parse(file)["frames"].get<int>(), 12);
}

// The run that start-up timing uses ends on the first frame a camera draws: the level is
// loaded by then, well before a second of play.
TEST_F(ProgramRun, UntilLevelShownStopsOnTheLevelsFirstFrame) {
  std::string dump = folder + "/dump.json";
  ASSERT_EQ(Run("--headless --until-level-shown --dump " + dump), 0) << Output();
  std::ifstream file(dump);
  nlohmann::json state = nlohmann::json::parse(file);
  const auto& scenes = state["scenes"];
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "GameScene"), scenes.end()) << scenes;
  EXPECT_GT(state["frames"].get<int>(), 1);
  EXPECT_LT(state["frames"].get<int>(), 30);
}

}  // namespace
