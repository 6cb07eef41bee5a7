#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/FrameHook.h"
#include "engine/core/WorldService.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneOperation.h"

namespace engine {

class World;

// The world's scene loads and unloads (SceneManager is the static face of it). A load
// builds the scene file at once, as a scene that is in the list but not loaded - its objects
// are silent and no search finds them - and activates it in the SceneActivation phase of a
// later frame: creation and enable calls then, first-frame calls in that same frame's Start
// pass. Unloads also take effect in that phase. Requests complete strictly in the order they
// were made, so an unload requested before a load has finished no later than that load.
class SceneLoading : public WorldService {
 public:
  // Hooks the world's SceneActivation phase; made by World::Service.
  explicit SceneLoading(World& world);

  // Requests a load of the scene given by name or path.
  std::shared_ptr<SceneOperation> Load(const std::string& nameOrPath, LoadSceneMode mode);
  // Requests an unload; the scene is no longer found by name or path from now on. `asked` is
  // how the caller named the scene, for the message when there is no such scene.
  std::shared_ptr<SceneOperation> Unload(Scene* scene, const std::string& asked = "");
  // Builds a scene file (a checked content path) into a new scene that is not loaded yet;
  // nullptr with `error` (the whole message) when the file has a content error, in which
  // case nothing of it is left.
  Scene* Build(const std::string& file, std::string& error);
  // How many requests wait for activation.
  int pendingCount() const { return static_cast<int>(queue_.size()); }

 private:
  struct Request {
    std::shared_ptr<SceneOperation> operation;
    bool load;
    LoadSceneMode mode;
    std::int64_t frame;  // the frame it was requested in
  };

  void Activate();
  void Finish(const Request& request);
  Scene* FindByHandle(int handle) const;
  // A request that failed at once; a load's failure is a content error (see Content).
  static std::shared_ptr<SceneOperation> Failed(std::string sceneName, std::string error,
                                                bool contentError);

  World* world_;
  FrameHook hook_;
  std::deque<Request> queue_;
};

}  // namespace engine
