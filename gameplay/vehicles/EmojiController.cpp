#include "gameplay/vehicles/EmojiController.h"

void EmojiController::PlayHappyEmoji() {}

void EmojiController::PlayAngryEmoji() {}
