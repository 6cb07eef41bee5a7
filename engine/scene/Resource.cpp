/*
 * Derives a resource's name from its content path.
 */
#include "engine/scene/Resource.h"

namespace engine {

Resource::~Resource() = default;

void Resource::SetPath(std::string path) {
  path_ = std::move(path);
  std::size_t slash = path_.rfind('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  // Cuts at the first dot: "Car.template.json" gives "Car", while ".hidden" stays whole.
  std::size_t dot = name_.find('.');
  if (dot != std::string::npos && dot > 0) name_.erase(dot);
}

}  // namespace engine
