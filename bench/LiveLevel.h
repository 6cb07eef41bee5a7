// The real level in play for a bench, headless: the game booted from its boot scene in a
// phone-sized screen with fresh saved preferences (in memory only), started by a tap, and
// every line at its port filled to `carsPerLine` cars.
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameTypes.h"
#include "gameplay/vehicles/LineController.h"
#include "gameplay/vehicles/QueueScriptable.h"

namespace bench {

constexpr int kCarsPerLine = 4;  // the level's own line length

class LiveLevel {
 public:
  // Registers the game and starts with fresh saved preferences, which the caller may seed
  // before Start().
  LiveLevel() {
    RegisterGameTypes();
    engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
    engine::Debug::SetStderr(false);
    engine::PlayerPrefs::Uninstall();
    engine::Screen::SetResolution(540, 960);
  }
  ~LiveLevel() {
    engine::PlayerPrefs::Uninstall();
    engine::Debug::SetStderr(true);
  }

  // Boots, taps to start, and fills every line to `carsPerLine` cars.
  void Start(int carsPerLine) {
    auto* queue = engine::Assets::Load<QueueScriptable>("data/QueueData.asset.json");
    if (queue) queue->maxnumberofCar = carsPerLine;
    engine::SceneManager::LoadScene("EmptyScene");
    world.StepFrames(180);
    const engine::Vector2 middle(270, 480);
    engine::Input::QueuePointerDown(middle);
    world.Step();
    engine::Input::QueuePointerUp(middle);
    world.Step();
    world.StepSeconds(4.0);  // every line spawns its first cars and steps them up
    for (int more = kCarsPerLine; more < carsPerLine; ++more) {
      for (LineController* line : world.FindObjectsOfType<LineController>()) {
        line->RemoveFromQueue(nullptr);  // one more car at the back of each line
      }
      world.StepSeconds(1.0);
    }
    world.StepSeconds(4.0);
  }

  // Counts the lines and the cars waiting in them.
  void CountLines() {
    for (LineController* line : world.FindObjectsOfType<LineController>()) {
      cars += static_cast<int>(line->CarsOnQueue.size());
      ++lines;
    }
  }

  engine::World world;
  int cars = 0;
  int lines = 0;
};

}  // namespace bench
