#pragma once

#include <cstdint>

namespace engine {

// The clocks of one world.
struct WorldClocks {
  double time = 0;          // game time
  double unscaledTime = 0;  // real time
  double fixedTime = 0;     // game time of the last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame game time takes in one go
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
