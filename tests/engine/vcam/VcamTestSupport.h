#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "tests/engine/core/MathTestSupport.h"

namespace engine::vcamtest {

// Runs a function in its Update: camera switches made from game code within one frame.
class Driver : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// A world stepped 20 frames per second, a main camera with a brain, and a row of cameras.
class VcamFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;

  VcamFixture() {
    GameObject* main = world.CreateObject("Main Camera");
    brain = main->AddComponent<CameraBrain>();
    brain->applyLens = [this](const Lens& lens) { appliedLenses.push_back(lens); };
  }

  // A camera at `position`, turned `yaw` degrees, with a perspective lens of `fieldOfView`.
  VirtualCamera* MakeCamera(const std::string& name, Vector3 position, float yaw = 0.0f,
                            float fieldOfView = 60.0f) {
    GameObject* object = world.CreateObject(name);
    object->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
    VirtualCamera* camera = object->AddComponent<VirtualCamera>();
    camera->lens.fieldOfView = fieldOfView;
    cameras.push_back(camera);
    return camera;
  }

  // What the level's camera switch does: every camera off in order, then one on.
  void ChangeCamera(int index) {
    for (VirtualCamera* camera : cameras) camera->gameObject()->SetActive(false);
    cameras[index]->gameObject()->SetActive(true);
  }

  // Where the main camera's object stands and looks.
  Vector3 MainPosition() const { return brain->transform()->position(); }
  Quaternion MainRotation() const { return brain->transform()->rotation(); }

  World world{std::make_unique<FixedClock>(kFrame)};
  CameraBrain* brain = nullptr;
  std::vector<VirtualCamera*> cameras;
  std::vector<Lens> appliedLenses;
};

}  // namespace engine::vcamtest
