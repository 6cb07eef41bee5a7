#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "framework/services/PoolID.h"

// Emoji bursts over a car or a ferry, taken from the emoji pools.
class EmojiController : public engine::Component {
 public:
  // One of the three happy emojis, at scale 1.
  void PlayHappyEmoji();
  // One of the three angry emojis, at scale 6.
  void PlayAngryEmoji();

  engine::Handle<engine::Transform> emojiPos;  // where emojis appear

 private:
  // An emoji from `pool` at emojiPos, upright, at `scale`.
  void Play(PoolID pool, float scale);
};
