/*
 * Checks when PublisherSdk reports ready relative to the Awake, OnEnable and Start calls of scene
 * objects, and what LevelStarted logs, records and writes to the data folder. Journaled components
 * write their calls into one shared journal, and the hub's Awake starts the SDK with a listener
 * that adds "Ready" to the same journal. Comparing the whole journal therefore checks the order of
 * both kinds of call at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/device/PublisherSdk.h"
#include "engine/prefs/Json.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Writes its creation, enable and first-frame calls into a journal; the one named "Hub"
// starts the SDK from its creation call, as the game's manager hub does.
class Journaled : public Component {
 public:
  // Static so that the listener, which captures nothing, can reach it. It points at the running
  // fixture's lines and is null between tests, so a Journaled object must not make calls outside
  // this fixture.
  static Lines* journal;
  void Note(const char* call) { journal->push_back(name() + "." + call); }
  void Awake() override {
    Note("Awake");
    if (name() == "Hub") {
      PublisherSdk::Initialize([] { journal->push_back("Ready"); });
    }
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
};
Lines* Journaled::journal = nullptr;

class PublisherSdkTest : public ::testing::Test {
 protected:
  PublisherSdkTest() { Journaled::journal = &journal; }
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override {
    Debug::SetStderr(true);
    Journaled::journal = nullptr;
  }

  // A manager scene's objects, made silent as the content loader makes them.
  static GameObject* MakeManagerScene(World& world) {
    GameObject* hub = world.CreateObject("Hub", nullptr, false);
    hub->AddComponent<Journaled>();
    GameObject* menus = world.CreateObject("Menus", nullptr, false);
    // The tests awaken only the hub, and Menus goes live through this parent link.
    menus->transform()->SetParent(hub->transform());
    menus->AddComponent<Journaled>();
    return hub;
  }

  // A scene loader that makes `scene` live at the SceneActivation phase of `frame`.
  static void ActivateAtFrame(World& world, GameObject* scene, std::int64_t frame) {
    world.AddHook(FramePhase::SceneActivation, [&world, scene, frame] {
      // The hook runs every frame, so the frame number limits the awakening to a single one. The
      // first step is frame 1.
      if (world.clocks().frameCount == frame) world.Awaken(scene);
    });
  }

  PublisherSdk& sdk() { return world.Service<PublisherSdk>(); }

  Lines journal;
  World world;
};

TEST_F(PublisherSdkTest, ReadyFollowsCreationCallsAndPrecedesFirstFrameCalls) {
  // Whichever of the SDK's and the scene loader's frame hooks came first, ready comes after
  // the scene went live.
  for (bool loaderFirst : {true, false}) {
    SCOPED_TRACE(loaderFirst ? "scene loader hooked first" : "SDK running before the loader");
    journal.clear();
    World run;
    GameObject* scene = MakeManagerScene(run);
    if (loaderFirst) ActivateAtFrame(run, scene, 2);
    // First use brings the SDK up in this world. A loader hook added above is therefore older than
    // the SDK, and one added after the step is younger.
    run.Service<PublisherSdk>();
    run.Step();
    if (!loaderFirst) ActivateAtFrame(run, scene, 2);
    EXPECT_TRUE(journal.empty());
    run.Step();
    // Initialize is called in the very first Awake, yet Ready has to wait until Menus has had its
    // creation calls as well.
    EXPECT_EQ(journal, (Lines{"Hub.Awake", "Hub.OnEnable", "Menus.Awake", "Menus.OnEnable", "Ready",
                              "Hub.Start", "Menus.Start"}));
    run.StepFrames(3);
    EXPECT_EQ(journal.size(), 7u) << "the listener runs once";
    EXPECT_TRUE(run.Service<PublisherSdk>().isReady());
  }
}

TEST_F(PublisherSdkTest, ObjectMadeBetweenFramesHearsReadyBeforeItsStart) {
  // This object is not silent, so AddComponent runs Awake right away, outside any frame, and the
  // SDK is initialized before the first step.
  world.CreateObject("Hub")->AddComponent<Journaled>();
  EXPECT_TRUE(sdk().isInitialized());
  EXPECT_FALSE(sdk().isReady());
  world.Step();
  EXPECT_EQ(journal, (Lines{"Hub.Awake", "Hub.OnEnable", "Ready", "Hub.Start"}));
  EXPECT_EQ(sdk().calls(), (Lines{"Initialize", "Ready"}));
}

TEST_F(PublisherSdkTest, FirstUseInsideASceneActivationStillReportsReadyBeforeStart) {
  // Nothing uses the SDK beforehand, so the hub's Awake starts it in the middle of the activation
  // phase. Ready must still arrive within that same frame.
  ActivateAtFrame(world, MakeManagerScene(world), 1);
  world.Step();
  EXPECT_EQ(journal, (Lines{"Hub.Awake", "Hub.OnEnable", "Menus.Awake", "Menus.OnEnable", "Ready",
                            "Hub.Start", "Menus.Start"}));
}

TEST_F(PublisherSdkTest, LevelStartedAppendsAJsonLineAndLogs) {
  TempFolder folder;
  LogCapture log;
  PublisherSdk::SetDataFolder(folder.Path());
  world.StepFrames(3);
  EXPECT_TRUE(PublisherSdk::LevelStarted(3));
  // Too large for a signed 32-bit integer, so the level has to stay 64 bits wide through the call,
  // the log of calls and the JSON line.
  EXPECT_TRUE(PublisherSdk::LevelStarted(4000000000LL));

  const std::string text = ReadBytes(folder / PublisherSdk::kAnalyticsFile);
  std::vector<std::int64_t> levels;
  size_t start = 0;
  // Each round parses the text up to the next line break and moves start past it. A last line
  // without a break would be left unparsed, with start short of the end of the text.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    nlohmann::json line;
    ASSERT_TRUE(Json::TryParse(text.substr(start, end - start), line)) << text;
    EXPECT_EQ(line["event"], "LevelStarted");
    EXPECT_NEAR(line["time"].get<double>(), world.clocks().unscaledTime, 1e-9);
    levels.push_back(line["level"].get<std::int64_t>());
  }
  EXPECT_EQ(start, text.size()) << "every line ends with a line break";
  EXPECT_EQ(levels, (std::vector<std::int64_t>{3, 4000000000LL}));
  EXPECT_TRUE(log.Contains("PublisherSdk: LevelStarted 3"));
  EXPECT_EQ(sdk().calls(), (Lines{"LevelStarted 3", "LevelStarted 4000000000"}));
}

TEST_F(PublisherSdkTest, LevelStartedWithoutAWritableFolderOnlyLogs) {
  TempFolder folder;
  LogCapture log;
  // The SDK is never given this folder, so the call succeeds and leaves the folder empty.
  EXPECT_TRUE(PublisherSdk::LevelStarted(1));
  EXPECT_TRUE(folder.Entries().empty());

  // This folder is never created. The write fails and the call returns false, but the event is
  // still logged, which makes two LevelStarted lines with the one above.
  const std::string missing = folder / "gone";
  PublisherSdk::SetDataFolder(missing);
  EXPECT_FALSE(PublisherSdk::LevelStarted(2));
  EXPECT_TRUE(log.Contains("PublisherSdk: cannot write " + missing + "/analytics.jsonl"));
  EXPECT_EQ(log.Count("PublisherSdk: LevelStarted"), 2);
}

}  // namespace
}  // namespace engine
