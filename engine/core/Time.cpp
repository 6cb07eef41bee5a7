/*
 * Answers clock queries from the current world, which is looked up again on every call. Inside a
 * fixed step, time, deltaTime and timeAsDouble switch to the fixed clock, so the same game code
 * works in both kinds of update. Without a world the time scale reads 1, the fixed step 0.02 and
 * the rest 0.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {

const WorldClocks* Clocks() {
  World* world = World::Current();
  return world ? &world->clocks() : nullptr;
}

}  // namespace

float Time::time() {
  const WorldClocks* c = Clocks();
  if (!c) return 0;
  return static_cast<float>(c->inFixedStep ? c->fixedTime : c->time);
}

float Time::deltaTime() {
  const WorldClocks* c = Clocks();
  if (!c) return 0;
  return c->inFixedStep ? c->fixedDeltaTime : c->deltaTime;
}

float Time::unscaledTime() {
  const WorldClocks* c = Clocks();
  return c ? static_cast<float>(c->unscaledTime) : 0;
}

float Time::unscaledDeltaTime() {
  const WorldClocks* c = Clocks();
  return c ? c->unscaledDeltaTime : 0;
}

float Time::fixedTime() {
  const WorldClocks* c = Clocks();
  return c ? static_cast<float>(c->fixedTime) : 0;
}

float Time::fixedDeltaTime() {
  const WorldClocks* c = Clocks();
  return c ? c->fixedDeltaTime : 0.02f;
}

float Time::timeScale() {
  const WorldClocks* c = Clocks();
  return c ? c->timeScale : 1;
}

void Time::SetTimeScale(float scale) {
  World* world = World::Current();
  // A negative scale would run game time backwards, so -0.5 is stored as 0.
  if (world) world->clocks().timeScale = scale < 0 ? 0 : scale;
}

std::int64_t Time::frameCount() {
  const WorldClocks* c = Clocks();
  return c ? c->frameCount : 0;
}

// Picks the clock as time() does but skips the rounding to float, whose steps are about 0.008 s at
// 100,000 s.
double Time::timeAsDouble() {
  const WorldClocks* c = Clocks();
  if (!c) return 0;
  return c->inFixedStep ? c->fixedTime : c->time;
}

double Time::unscaledTimeAsDouble() {
  const WorldClocks* c = Clocks();
  return c ? c->unscaledTime : 0;
}

}  // namespace engine
