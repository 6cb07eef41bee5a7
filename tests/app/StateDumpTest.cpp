/*
 * Tests the JSON state dump and the lookup of buttons by name. The fixture builds a small world
 * with a known screen and camera, and Reporter components stand in for the game's own. Dump runs
 * one frame, writes the file and reads it back, so the checks see what a reader of the file would
 * see. Positions on screen are the recurring subject: the dump counts them from the top left,
 * while the camera and FindActiveButton count from the bottom left.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ActiveButtons.h"
#include "app/StateDump.h"
#include "engine/core/StateReport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

using nlohmann::json;

// Stands for a gameplay component: reports a field of its own, or a port entry, or the
// camera's index.
class Reporter : public engine::Component {
 public:
  enum class Kind { Field, Port, Camera } kind = Kind::Field;
  std::string key;
  json value;
  // Each kind takes a different route into the report: Set adds a key to the object's own entry,
  // SetTop writes a key at the top of the dump, and AddEntry opens a new entry in a named list.
  void ReportState(engine::StateReport& report) override {
    if (kind == Kind::Field) report.Set(key, value);
    if (kind == Kind::Camera) report.SetTop("camera", value);
    if (kind == Kind::Port) {
      // A reference, so the two keys land in the report's own entry. Name, position and screen are
      // not set here, yet the dump is expected to hold them.
      json& port = report.AddEntry("ports", *gameObject());
      port["side"] = "UpSide";
      port["open"] = value;
    }
  }
};

// A 400 x 300 screen seen by a main camera at (0, 0, -10) looking along +z.
class StateDumpTest : public ::testing::Test {
 protected:
  // The sizes make results easy to work out: a point straight ahead of the camera, such as the
  // origin, falls at the screen's centre, (200, 150).
  StateDumpTest() {
    engine::Screen::SetResolution(400, 300);
    engine::GameObject* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
    camera = eye->AddComponent<engine::Camera>();
  }

  engine::GameObject* Object(const char* name, const char* tag, engine::Vector3 at) {
    engine::GameObject* object = world.CreateObject(name);
    object->SetTag(tag);
    object->transform()->SetPosition(at);
    return object;
  }
  Reporter* Report(engine::GameObject* object, Reporter::Kind kind, std::string key, json value) {
    // The component is filled in after it is added, which is early enough because it reports when
    // the dump is written.
    Reporter* reporter = object->AddComponent<Reporter>();
    reporter->kind = kind;
    reporter->key = std::move(key);
    reporter->value = std::move(value);
    return reporter;
  }
  // A 100 x 40 button at `position` under `parent`.
  engine::Button* MakeButton(engine::GameObject* parent, const char* name,
                             engine::Vector2 position) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(100, 40));
    rect->SetAnchoredPosition(position);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
  }
  // A screen canvas's children are placed from the screen's centre.
  engine::GameObject* ScreenCanvas() {
    engine::GameObject* object = world.CreateObject("HUD");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    return object;
  }
  json Dump() {
    // One frame runs before the dump, so the objects a test has just made have been through a step
    // when they are written.
    world.Step();
    const std::string path = temp / "dump.json";
    std::string error;
    EXPECT_TRUE(WriteStateDump(world, path, error)) << error;
    std::ifstream file(path);
    return json::parse(file);
  }

  engine::World world;
  // Points into the world above, which owns the camera.
  engine::Camera* camera;
  engine::TempFolder temp;
};

TEST_F(StateDumpTest, TaggedObjectsCarryWhatTheirComponentsReport) {
  engine::GameObject* car = Object("Car 1", "Car", engine::Vector3(0, 0, 0));
  Report(car, Reporter::Kind::Field, "state", "Moving");
  Report(car, Reporter::Kind::Field, "side", "DownSide");
  Report(Object("Cell 3", "Grid", engine::Vector3(100, 0, 0)), Reporter::Kind::Field, "filled",
         true);
  engine::GameObject* ferry = Object("Ferry", "Ship", engine::Vector3(1, 2, 3));
  Report(ferry, Reporter::Kind::Field, "port", nullptr);
  // An inactive object is still listed, with active set to false.
  ferry->SetActive(false);
  // Reports a field like the others but has no tag the dump looks for, so it must be absent: four
  // objects are made and three are expected.
  Report(Object("Rock", "Untagged", engine::Vector3::zero()), Reporter::Kind::Field, "state",
         "ignored");
  const json dump = Dump();
  // Cell 3 stands 100 units to the side and just 10 in front of the camera, so it is out of view
  // and its screen is null. "seen" is a marker of this test, replaced below by a comparison with
  // the camera's own answer.
  const json expected = json::parse(R"([
      {"name": "Car 1", "tag": "Car", "position": [0, 0, 0], "screen": [200, 150],
       "active": true, "state": "Moving", "side": "DownSide"},
      {"name": "Cell 3", "tag": "Grid", "position": [100, 0, 0], "screen": null,
       "active": true, "filled": true},
      {"name": "Ferry", "tag": "Ship", "position": [1, 2, 3], "screen": "seen",
       "active": false, "port": null}])");
  ASSERT_EQ(dump["objects"].size(), 3u) << dump["objects"].dump();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Copies, so that the screen entry can be erased once it is checked and the rest compared
    // exactly.
    json got = dump["objects"][i], want = expected[i];
    if (want["screen"] == "seen") {  // where the camera sees the position
      ASSERT_TRUE(got["screen"].is_array());
      const engine::Vector3 seen = camera->WorldToScreenPoint(
          engine::Vector3(want["position"][0].get<float>(), want["position"][1].get<float>(),
                          want["position"][2].get<float>()));
      EXPECT_NEAR(got["screen"][0].get<float>(), seen.x, 0.01f);
      // The camera's y is measured from the bottom, so it is taken from the height of 300 before
      // comparing.
      EXPECT_NEAR(got["screen"][1].get<float>(), 300 - seen.y, 0.01f) << "from the top";
      got.erase("screen");
      want.erase("screen");
    }
    EXPECT_EQ(got, want);
  }
}

TEST_F(StateDumpTest, ComponentsAddPortsAndTheCameraAndTheDumpListsActiveButtons) {
  Report(Object("Port 1", "Untagged", engine::Vector3(0, 0, 0)), Reporter::Kind::Port, "", true);
  Report(Object("Cameras", "Untagged", engine::Vector3::zero()), Reporter::Kind::Camera, "", 4);
  engine::GameObject* hud = ScreenCanvas();
  // The offset is from the centre (200, 150), with y upward: x is 200 - 100 = 100 and y from the
  // top is 150 - 100 = 50, the [100, 50] expected below.
  MakeButton(hud, "SettingsButton", engine::Vector2(-100, 100));
  // Neither an inactive button nor one that cannot be pressed may appear in the list.
  MakeButton(hud, "Hidden", engine::Vector2::zero())->gameObject()->SetActive(false);
  MakeButton(hud, "Locked", engine::Vector2::zero())->SetInteractable(false);
  json dump = Dump();
  EXPECT_EQ(dump["ports"], json::parse(R"([{"name": "Port 1", "position": [0, 0, 0],
                                           "screen": [200, 150], "side": "UpSide",
                                           "open": true}])"));
  EXPECT_EQ(dump["camera"], 4);
  EXPECT_EQ(dump["buttons"], json::parse(R"([{"name": "SettingsButton", "screen": [100, 50]}])"));
  EXPECT_EQ(dump["currencies"], json::array()) << "no wallet in this world";
}

TEST_F(StateDumpTest, WithoutReportsTheListsAreEmptyAndTheCameraNull) {
  // Empty lists are still written as arrays, so a reader need not check whether the keys exist.
  const json dump = Dump();
  EXPECT_EQ(dump["objects"], json::array());
  EXPECT_EQ(dump["ports"], json::array());
  EXPECT_EQ(dump["buttons"], json::array());
  EXPECT_TRUE(dump["camera"].is_null());
}

// A world-space button is found where the camera sees it; one off the screen cannot be
// tapped, nor a name no active button has.
TEST_F(StateDumpTest, ButtonsOnWorldPanelsAreFoundWhereTheCameraSeesThem) {
  engine::GameObject* panel = world.CreateObject("Pop-up");
  auto* rect = panel->AddComponent<engine::RectTransform>();
  panel->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  rect->SetSizeDelta(engine::Vector2(400, 400));
  // At this scale the panel of 400 units is 4 world units wide, and the offset of 90000 puts Far
  // Away 900 units to the right, well outside the view.
  panel->transform()->SetLocalScale(engine::Vector3(0.01f, 0.01f, 0.01f));
  panel->transform()->SetPosition(engine::Vector3(1, 1, 0));
  MakeButton(panel, "Upgrade", engine::Vector2::zero());
  MakeButton(panel, "Far Away", engine::Vector2(90000, 0));
  world.Step();
  engine::Vector2 at;
  std::string why;
  ASSERT_TRUE(FindActiveButton(world, "Upgrade", at, why)) << why;
  // Upgrade sits at the panel's centre, so its world position is the panel's own, (1, 1, 0).
  const engine::Vector3 seen = camera->WorldToScreenPoint(engine::Vector3(1, 1, 0));
  EXPECT_NEAR(at.x, seen.x, 0.01f);
  // Compared without a flip: the point is already in the pointer's bottom-left coordinates, as a
  // replay's button finder must give it.
  EXPECT_NEAR(at.y, seen.y, 0.01f);
  EXPECT_FALSE(FindActiveButton(world, "Far Away", at, why));
  EXPECT_EQ(why, "the button \"Far Away\" is off the screen");
  EXPECT_FALSE(FindActiveButton(world, "Sell", at, why));
  EXPECT_EQ(why, "no active button named \"Sell\"");
}

}  // namespace
}  // namespace app
