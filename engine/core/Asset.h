#pragma once

#include "engine/core/Object.h"

namespace engine {

// Base of data assets: objects that live outside every scene, are loaded once from
// content and shared for the whole run (level lists, car data, mixer settings, ...).
class Asset : public Object {
 public:
  ~Asset() override = default;
};

}  // namespace engine
