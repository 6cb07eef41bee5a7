#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/TempFolder.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"

namespace engine::scenetest {

// Which bank of the water a test car is on.
enum class Side { Down = 0, Up = 1 };

// A plain record with a reference inside, like the framework's currency records.
struct Wallet {
  int amount = 0;
  std::string sign;
  Handle<GameObject> icon;
  std::vector<int> history;
};

// A data asset that refers to other assets and to a template.
class CarData : public Asset {
 public:
  float speed = 0;
  Side side = Side::Down;
  AnimationCurve ease;
  Handle<Prefab> prefab;
  Handle<CarData> next;
  std::vector<Wallet> wallets;
};

// Every callback it receives goes into a shared journal as "object.Callback"; counts how
// many instances exist so tests can see nothing built was left behind.
class Recorder : public Component {
 public:
  static std::vector<std::string> journal;
  static int alive;
  int pings = 0;
  int lastInt = 0;
  float lastFloat = 0;
  std::string lastText;
  Handle<Object> lastTarget;

  Recorder() { ++alive; }
  Recorder(const Recorder& other) : Component(other) { ++alive; }
  ~Recorder() override { --alive; }
  void Note(const std::string& call) { journal.push_back(name() + "." + call); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { ++pings; }
  void TakeInt(int value) { lastInt = value; }
  void TakeFloat(float value) { lastFloat = value; }
  void TakeText(std::string value) { lastText = std::move(value); }
  void TakeTarget(Handle<Object> value) { lastTarget = value; }
};

// A component with one field of every kind content can set.
class Mover : public Component {
 public:
  int lanes = 0;
  std::uint8_t gear = 0;
  float speed = 0;
  double range = 0;
  bool loop = false;
  std::string label;
  Side side = Side::Down;
  Vector2 offset;
  Vector3 goal;
  Vector4 weights;
  Quaternion turn;
  Color tint;
  AnimationCurve ease;
  std::vector<float> stops;
  std::vector<Side> sides;
  Wallet wallet;
  Handle<GameObject> target;
  Handle<Mover> buddy;
  Handle<Transform> anchor;
  Handle<Recorder> recorder;
  std::vector<Handle<Mover>> convoy;
  Handle<CarData> data;
  Handle<Prefab> spawn;
  Handle<Object> anything;
  CallList onArrive;
  std::shared_ptr<AudioClip> horn;
  LayerMask hits;
};

// A Mover subclass: inherits the Mover fields through its registered base.
class Truck : public Mover {
 public:
  int axles = 2;
};

// Registers the types above (again: registration may run more than once).
void RegisterSceneTestTypes();

// The folder of the committed test content (scenes, templates, assets).
std::string FixturesFolder();

// A temporary content folder named "content" that tests write files into, and the world the
// test runs; restores the content root and quietens the log.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest();
  ~ContentTest() override;

  // Writes a file under the temporary content folder (folders made as needed).
  void Write(const std::string& path, const std::string& text) const;
  // Points content at the committed fixtures instead.
  void UseFixtures() const;
  // The journal's entries, cleared.
  static std::vector<std::string> Take();
  // The first live component of type T on an object with this name in any loaded scene.
  template <class T>
  T* Find(const std::string& objectName) {
    for (T* found : world.FindObjectsOfType<T>(true)) {
      if (found->gameObject()->name() == objectName) return found;
    }
    return nullptr;
  }

  TempFolder temp;
  std::string contentRoot;
  World world{std::make_unique<FixedClock>(0.02)};
};

}  // namespace engine::scenetest
