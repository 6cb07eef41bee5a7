/*
 * Shows a random emoji of the wanted mood at emojiPos, taken from the pooling manager.
 */
#include "gameplay/vehicles/EmojiController.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "framework/core/MainManager.h"
#include "framework/services/PoolingManager.h"

namespace {

// The pools of each mood, drawn from at random, and the mood's size.
constexpr PoolID kHappyPools[] = {PoolID::Happy, PoolID::Happy1, PoolID::Happy2};
// The spelling Agnry is that of the PoolID members.
constexpr PoolID kAngryPools[] = {PoolID::Agnry, PoolID::Agnry1, PoolID::Agnry2};
constexpr float kHappyScale = 1;
constexpr float kAngryScale = 6;

}  // namespace

void EmojiController::PlayHappyEmoji() {
  // The draw indexes a three-entry array, so the two must change together: 0, 1 or 2.
  Play(kHappyPools[engine::Random::Range(0, 3)], kHappyScale);
}

void EmojiController::PlayAngryEmoji() {
  Play(kAngryPools[engine::Random::Range(0, 3)], kAngryScale);
}

void EmojiController::Play(PoolID pool, float scale) {
  if (!emojiPos) return;
  Vandrel::Managers::MainManager* hub = Vandrel::Managers::MainManager::Instance();
  // With no hub or pooling manager, no emoji appears and the caller gets no signal.
  if (!hub || !hub->poolingManager) return;
  hub->poolingManager->GetGameObjectById(pool, emojiPos->position(), engine::Quaternion::identity(),
                                         engine::Vector3(scale, scale, scale));
}
