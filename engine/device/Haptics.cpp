/*
 * Turns a haptic request into a recorded pulse, a log line and, where a controller is present, a
 * short rumble. Impact finds the current world's service through Current and hands the strength to
 * Deliver; with no world it only logs, so nothing is recorded or rumbled.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Rumble strength (0..65535) and length of each pulse on a game controller.
struct Rumble {
  Uint16 strength;
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticImpact strength) {
  switch (strength) {
    case HapticImpact::Light:
      return {16000, 20};
    case HapticImpact::Medium:
      return {32000, 35};
    case HapticImpact::Heavy:
      return {65535, 50};
  }
  // Reached only by a value outside the enum, which then asks for zero strength and zero time.
  return {0, 0};
}

// Rumbles the first open game controller, if the program opened one.
void RumbleController(HapticImpact strength) {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  SDL_GameController* controller = SDL_GameControllerFromPlayerIndex(0);
  if (!controller) return;
  const Rumble rumble = RumbleOf(strength);
  // Both motors get the same strength: Medium drives each at 32000 for 35 ms. A new rumble
  // replaces a running one, so Light straight after Heavy cuts it short.
  SDL_GameControllerRumble(controller, rumble.strength, rumble.strength, rumble.milliseconds);
}

}  // namespace

Haptics* Haptics::Current() {
  World* world = World::Current();
  return world ? &world->Service<Haptics>() : nullptr;
}

void Haptics::Impact(HapticImpact strength) {
  if (Haptics* haptics = Current()) {
    haptics->Deliver(strength);
  } else {
    Debug::Log("Haptics: " + std::string(Name(strength)) + " pulse without a running world");
  }
}

std::string_view Haptics::Name(HapticImpact strength) {
  switch (strength) {
    case HapticImpact::Light:
      return "Light";
    case HapticImpact::Medium:
      return "Medium";
    case HapticImpact::Heavy:
      return "Heavy";
  }
  return "Unknown";
}

void Haptics::Deliver(HapticImpact strength) {
  pulses_.push_back(strength);
  Debug::Log("Haptics: " + std::string(Name(strength)) + " impact");
  RumbleController(strength);
}

}  // namespace engine
