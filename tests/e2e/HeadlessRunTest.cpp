#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// A temporary folder for one run of the program, removed afterwards.
class ProgramRun : public ::testing::Test {
 protected:
  ProgramRun() {
    char pattern[] = "/tmp/ferryport-e2e-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~ProgramRun() override { fs::remove_all(folder); }

  // Runs the program with the arguments; returns its exit code.
  int Run(const std::string& arguments) {
    std::string command = std::string(FERRYPORT_BINARY) + " --data-dir " + folder + "/data " +
                          arguments + " > " + folder + "/out.txt 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  std::string Output() {
    std::ifstream file(folder + "/out.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::string folder;
};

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
  EXPECT_EQ(logged, (std::vector<std::string>{"PublisherSdk: initialising", "PublisherSdk: ready",
                                              nullDevice, "Create level List",
                                              "Initalized Level: Level1(Clone)",
                                              "ferryport: ran 180 frames"}));
  std::ifstream file(dump);
  nlohmann::json state = nlohmann::json::parse(file);
  EXPECT_EQ(state["scenes"], nlohmann::json::parse(R"(["ManagerScene","GameScene"])"));
  EXPECT_EQ(state["prefs"]["LevelList"], R"({"levels":[0]})");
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
