#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: a named list of root objects. The world owns its scenes; a Scene
// pointer stays valid until the end of the frame in which the scene is removed.
class Scene {
 public:
  // Number unique for the run, for telling scenes apart.
  int handle() const { return handle_; }
  const std::string& name() const { return name_; }
  // Content path the scene came from ("" for scenes made at run time).
  const std::string& path() const { return path_; }
  // True from the moment its objects are live until its unload begins.
  bool isLoaded() const { return loaded_ && !unloading_; }
  // Set when an unload has been requested; such a scene is no longer found by name.
  bool unloading() const { return unloading_; }
  void SetUnloading(bool unloading) { unloading_ = unloading; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  // The scene's root objects in order.
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class World;
  friend class Transform;
  Scene(int handle, std::string name, std::string path)
      : handle_(handle), name_(std::move(name)), path_(std::move(path)) {}

  int handle_;
  std::string name_;
  std::string path_;
  bool loaded_ = true;
  bool unloading_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
