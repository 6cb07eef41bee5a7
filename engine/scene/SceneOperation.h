#pragma once

#include <string>

namespace engine {

class Scene;

// The progress of one scene load or unload: done in the frame it takes effect. Routines
// wait on it:
//   auto load = SceneManager::LoadSceneAsync("ManagerScene");
//   co_await WaitUntil{[load] { return load->isDone(); }};
// A request that could not start (no such scene, a content error) is done at once and
// carries its error.
class SceneOperation {
 public:
  // True once the load has activated its objects, or the unload has destroyed them.
  bool isDone() const { return done_; }
  // 0.9 while waiting for activation, 1 when done (as loading screens expect).
  float progress() const { return done_ ? 1.0f : 0.9f; }
  // The message of a request that failed, else "".
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }
  // The scene's name.
  const std::string& sceneName() const { return sceneName_; }
  // The scene it loads or unloads while it is still in the world's list, else nullptr.
  Scene* scene() const;

 private:
  friend class SceneLoading;
  bool done_ = false;
  int sceneHandle_ = 0;
  std::string sceneName_;
  std::string error_;
};

}  // namespace engine
