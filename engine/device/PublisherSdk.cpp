/*
 * Records publisher notifications in memory and the log, and level starts also in a file when a
 * data folder is set. The static entry points look up the current world's instance and do nothing
 * but log, or stay silent, when there is none. Initialize only parks its listener in pending_; the
 * activation hook later drains that list through CallReadyListeners. LevelStarted writes at once
 * and does not wait for readiness.
 */
#include "engine/device/PublisherSdk.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/Json.h"

namespace engine {

// The ready call sorts after every other scene-activation hook: the manager scene has had
// its creation and enable calls, and no first-frame call has run yet.
PublisherSdk::PublisherSdk(World& world)
    : world_(world),
      readyHook_(world, FramePhase::SceneActivation, HookOrder::kPublisherReady,
                 [this] { CallReadyListeners(); }) {}

PublisherSdk* PublisherSdk::Current() {
  World* world = World::Current();
  return world ? &world->Service<PublisherSdk>() : nullptr;
}

void PublisherSdk::Initialize(std::function<void()> onReady) {
  PublisherSdk* sdk = Current();
  if (!sdk) {
    Debug::Log("PublisherSdk: Initialize without a running world is ignored");
    return;
  }
  sdk->initialized_ = true;
  sdk->calls_.push_back("Initialize");
  sdk->pending_.push_back(std::move(onReady));
  Debug::Log("PublisherSdk: initialising");
}

bool PublisherSdk::LevelStarted(std::int64_t levelNumber) {
  PublisherSdk* sdk = Current();
  if (!sdk) {
    Debug::Log("PublisherSdk: LevelStarted without a running world is ignored");
    return false;
  }
  sdk->calls_.push_back("LevelStarted " + std::to_string(levelNumber));
  Debug::Log("PublisherSdk: LevelStarted " + std::to_string(levelNumber));
  return sdk->WriteLevelStarted(levelNumber);
}

void PublisherSdk::SetDataFolder(std::string folder) {
  if (PublisherSdk* sdk = Current()) sdk->dataFolder_ = std::move(folder);
}

void PublisherSdk::CallReadyListeners() {
  if (pending_.empty()) return;
  // Swapping first means a listener that calls Initialize again adds to pending_, not to the list
  // being looped over; its callback waits for the next activation phase.
  calling_.swap(pending_);
  for (std::function<void()>& listener : calling_) {
    // Set before the call, so a listener that asks isReady() already sees true. An empty listener
    // still counts as ready.
    ready_ = true;
    calls_.push_back("Ready");
    Debug::Log("PublisherSdk: ready");
    if (listener) World::SafeCall("PublisherSdk ready listener", nullptr, listener);
  }
  calling_.clear();
}

bool PublisherSdk::WriteLevelStarted(std::int64_t levelNumber) {
  if (dataFolder_.empty()) return true;
  const std::string path = dataFolder_ + "/" + kAnalyticsFile;
  nlohmann::json line = {
      {"event", "LevelStarted"}, {"level", levelNumber}, {"time", world_.clocks().unscaledTime}};
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (file) file << Json::WriteCompact(line) << '\n';
  // One check after the write covers both a failed open and a failed insertion.
  if (!file) {
    Debug::Log("PublisherSdk: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
