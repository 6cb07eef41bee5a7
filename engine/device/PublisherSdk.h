#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"

namespace engine {

class World;

// Stand-in for the publisher's analytics SDK: it starts, reports ready once on the main
// thread, and records level-started notifications as JSON lines in `analytics.jsonl` in its
// data folder and in the log. Every call is also kept in calls() for tests.
//
// Ready timing: a listener given to Initialize is called at the next SceneActivation phase,
// after that phase's other hooks, so it follows the creation and enable calls of the objects
// made live in that frame (the manager scene) and precedes their first-frame calls. Its hook
// sorts after every other scene-activation hook, also when the SDK is first used inside one.
class PublisherSdk : public WorldService {
 public:
  // Name of the file the level notifications are appended to, inside the data folder.
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";

  explicit PublisherSdk(World& world);

  // The current world's SDK, made on first use; nullptr without a world.
  static PublisherSdk* Current();
  // Starts the SDK (no parameters); `onReady` is called once when it is ready (see above).
  static void Initialize(std::function<void()> onReady);
  // Reports that level `levelNumber` started: a log line and, with a data folder, a JSON line
  // in analytics.jsonl. False when the line could not be written (logged with the file).
  static bool LevelStarted(std::int64_t levelNumber);
  // The folder analytics.jsonl is written to; empty writes nothing but the log.
  static void SetDataFolder(std::string folder);

  // True once Initialize has been called.
  bool isInitialized() const { return initialized_; }
  // True once a ready listener has been called.
  bool isReady() const { return ready_; }
  // The data folder in use ("" for none).
  const std::string& dataFolder() const { return dataFolder_; }
  // Every call in order: "Initialize", "Ready", "LevelStarted 3".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void CallReadyListeners();
  bool WriteLevelStarted(std::int64_t levelNumber);

  World& world_;
  FrameHook readyHook_;
  bool initialized_ = false;
  bool ready_ = false;
  std::string dataFolder_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> calling_;
  std::vector<std::string> calls_;
};

}  // namespace engine
