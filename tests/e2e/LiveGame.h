#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "framework/core/MainManager.h"
#include "framework/levels/GameManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/ui/GamePanel.h"
#include "framework/ui/MenuManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/decks/Grid.h"
#include "gameplay/decks/GridHolder.h"
#include "gameplay/ferries/PortController.h"
#include "gameplay/ferries/ShipController.h"
#include "gameplay/scenery/CameraSystem.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/LineFollower.h"

namespace e2e {

// The real game in this process on a phone-sized screen, with fresh saved preferences and a
// fixed random seed. The player's finger goes through the engine's input queue at the screen
// points where the live camera shows things.
class LiveGame : public ::testing::Test {
 protected:
  using Vector3 = engine::Vector3;

  LiveGame() {
    RegisterGameTypes();
    engine::Debug::SetStderr(false);
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::PlayerPrefs::Uninstall();
    engine::Random::InitState(20261227);
    engine::Screen::SetResolution(540, 960);
  }
  ~LiveGame() override {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  // Boots from the first scene and starts the level with the first tap.
  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("EmptyScene"));
    world.StepFrames(180);
    Tap(engine::Vector2(270, 480));
    world.StepSeconds(2.0);
  }

  PortController* Port(const std::string& name) {
    for (PortController* port : world.FindObjectsOfType<PortController>()) {
      if (port->name() == name) return port;
    }
    return nullptr;
  }
  LineController* Line(const std::string& name) {
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      if (line->name() == name) return line;
    }
    return nullptr;
  }

  void Tap(engine::Vector2 at) {
    engine::Input::QueuePointerDown(at);
    world.Step();
    engine::Input::QueuePointerUp(at);
    world.Step();
  }
  static engine::Vector2 Seen(const Vector3& point) {
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(point);
    return engine::Vector2(screen.x, screen.y);
  }
  // Presses at the first world point, slides through the others a frame at a time in small
  // steps, and lifts at the last.
  void Drag(const std::vector<Vector3>& through, int steps = 12) {
    Vector3 at = through[0];
    engine::Input::QueuePointerDown(Seen(at));
    world.Step();
    for (size_t n = 1; n < through.size(); ++n) {
      const Vector3 from = at;
      for (int i = 1; i <= steps; ++i) {
        at = Vector3::Lerp(from, through[n], static_cast<float>(i) / steps);
        engine::Input::QueuePointerMove(Seen(at));
        world.Step();
      }
    }
    engine::Input::QueuePointerUp(Seen(at));
    world.Step();
  }
  // Taps the centre of a control wherever it is shown.
  void TapControl(const engine::GameObject& control) {
    engine::Vector2 at;
    ASSERT_TRUE(
        engine::CanvasSystem::ScreenCentre(*control.GetComponent<engine::RectTransform>(), at))
        << control.name() << " is not on the screen";
    Tap(at);
  }
  // Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    const double end = world.clocks().time + seconds;
    while (!done()) {
      if (world.clocks().time >= end) return false;
      world.Step();
    }
    return true;
  }

  // The rig's index of the live camera, -1 for none of them.
  int LiveCamera() {
    CameraSystem* rig = Hub()->cameraSystem.get();
    engine::VirtualCamera* live = world.Service<engine::VirtualCameraSystem>().LiveCamera();
    for (int i = 0; i < static_cast<int>(rig->Vcams.size()); ++i) {
      if (rig->Vcams[i] == live) return i;
    }
    return -1;
  }
  // The car at the head of a line once it may be routed and stands there.
  LineFollower* HeadCar(LineController* line) {
    for (int frame = 0; frame < 600; ++frame) {
      if (!line->CarsOnQueue.empty() && line->CarsOnQueue[0]) {
        auto* car = line->CarsOnQueue[0]->GetComponent<LineFollower>();
        if (car->finished) {
          world.StepSeconds(1.6);  // the rest of its last queue step
          return car;
        }
      }
      world.Step();
    }
    return nullptr;
  }

  // The deck cell of a ferry nearest a point.
  static Grid* CellAt(const ShipController& ferry, const Vector3& point) {
    Grid* nearest = nullptr;
    for (const auto& cell : ferry.GetComponent<GridHolder>()->gridHolder) {
      const Vector3 at = cell->transform()->position();
      if (!nearest || Vector3::Distance(at, point) <
                          Vector3::Distance(nearest->transform()->position(), point)) {
        nearest = cell.get();
      }
    }
    return nearest;
  }
  static int FilledCells(const ShipController& ferry) {
    const auto& cells = ferry.GetComponent<GridHolder>()->gridHolder;
    return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                          [](const auto& cell) { return cell->isFilled(); }));
  }

  Vandrel::Managers::MainManager* Hub() { return Vandrel::Managers::MainManager::Instance(); }
  Vandrel::Managers::GameManager* Game() { return Hub()->gameManager.get(); }
  Vandrel::Managers::Menu::GamePanel* Hud() { return Hub()->menuManager->gamePanel.get(); }

  engine::World world;
};

}  // namespace e2e
