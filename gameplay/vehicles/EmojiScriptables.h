#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/scene/Prefab.h"

// A list of emoji templates ("Emoji List"); nothing reads it, the emojis come from the pools.
class EmojiScriptables : public engine::Asset {
 public:
  std::vector<engine::Handle<engine::Prefab>> AngryEmoji;  // angry emoji templates
  std::vector<engine::Handle<engine::Prefab>> HappyEmoji;  // happy emoji templates
};
