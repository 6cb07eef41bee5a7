#pragma once

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Content.h"
#include "gameplay/GameTypes.h"
#include "framework/events/EventHandler.h"
#include "framework/levels/GameManager.h"
#include "framework/levels/KTMonoBehaviour.h"

namespace Vandrel::Testing {

// What the level components and the bus did, in order.
inline std::vector<std::string>& LevelJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// A level component that notes its creation, first frame and set-up.
struct LevelProbe : Managers::Game::KTMonoBehaviour {
  void Awake() override { LevelJournal().push_back("Awake " + name()); }
  void Start() override { LevelJournal().push_back("Start " + name()); }
  void OnSceneLoadComplete() override { LevelJournal().push_back("SetUp " + name()); }
};

// A hub with a game manager, booted on one of the level fixtures (scene or template mode).
class LevelFlowFixture : public HubFixture {
 protected:
  explicit LevelFlowFixture(const std::string& mode = "scene-mode") {
    RegisterGameTypes();
    engine::RegisterType<LevelProbe, Managers::Game::KTMonoBehaviour>("LevelProbe");
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/" + mode);
    LevelJournal().clear();
    settings = std::make_unique<EditorGameSettings>();
    hub->editorGameSettings = settings.get();
    game = hub->gameObject()->AddComponent<Managers::GameManager>();
    hub->gameManager = game;
  }
  ~LevelFlowFixture() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  // Starts the game and notes LevelLoaded, LevelStart and LoadSceneFinish in the journal.
  void Boot() {
    hub->Initialize();
    Note(EventTypes::LevelLoaded, "LevelLoaded");
    Note(EventTypes::LevelStart, "LevelStart");
    Note(EventTypes::LoadSceneFinish, "LoadSceneFinish");
  }
  void Note(EventTypes type, std::string what) {
    bus().Register(type,
                   Managers::Events::EventHandler::Keyed(
                       this, static_cast<int>(type),
                       [what](const engine::EventArgsPtr&) { LevelJournal().push_back(what); }),
                   false);
  }
  int Count(const std::string& entry) const {
    int count = 0;
    for (const std::string& line : LevelJournal()) count += line == entry;
    return count;
  }
  // The name of the loaded level scene or template instance's objects with a probe.
  std::vector<std::string> LoadedProbes() {
    std::vector<std::string> names;
    for (LevelProbe* probe : world.FindObjectsOfType<LevelProbe>()) names.push_back(probe->name());
    return names;
  }

  std::unique_ptr<EditorGameSettings> settings;
  Managers::GameManager* game = nullptr;
};

}  // namespace Vandrel::Testing
