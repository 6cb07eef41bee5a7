#pragma once

#include <string>

namespace engine {

// Base of file-backed resources that the render and UI modules load from content (sprites,
// materials, meshes): immutable once loaded and shared through std::shared_ptr by every
// field that names the same path. Any class can be a resource type; deriving from this
// one gives it its content path and name.
class Resource {
 public:
  // Resources are held through std::shared_ptr of their own type.
  virtual ~Resource();

  // The content path it was loaded from, e.g. "sprites/Car.png".
  const std::string& path() const { return path_; }
  // The file's name without folder and extension, e.g. "Car".
  const std::string& name() const { return name_; }
  // Set by the loader registry after a loader made the resource.
  void SetPath(std::string path);

 private:
  std::string path_;
  std::string name_;
};

}  // namespace engine
