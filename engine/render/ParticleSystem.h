#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

namespace engine {

// A simple emitter of camera-facing coloured quads (smoke, bubbles, sparkles). While playing
// it emits `rateOverTime` particles per second of game time from its object's position,
// each moving along a random direction in a cone around the object's forward axis. A
// particle lives `startLifetime` seconds, its colour and size blending from the start to
// the end values. Randomness comes from the engine's shared Random, so a seed repeats it.
class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  // Same settings, no live particles.
  ParticleSystem(const ParticleSystem& other);

  float duration = 5.0f;                           // seconds of one emission cycle
  bool loop = true;                                // cycles repeat while playing
  bool playOnAwake = true;                         // starts playing when first enabled
  float startLifetime = 1.0f;                      // seconds a particle lives
  float startSpeed = 1.0f;                         // units per second at birth
  float startSize = 0.2f;                          // width of a particle at birth
  float endSize = 0.2f;                            // width when it dies
  Color startColor = Color::white();               // colour at birth
  Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);  // colour when it dies (faded by default)
  float gravityModifier = 0.0f;                    // multiple of 9.81 units/s² pulling down
  float rateOverTime = 10.0f;                      // particles emitted per second
  float coneAngle = 25.0f;                         // half-angle in degrees of the emission cone
  int maxParticles = 1000;                         // live particles at most
  std::shared_ptr<Material> material;              // tints (its _Color) and textures the quads

  // Starts (or restarts the cycle of) emission.
  void Play();
  // Stops emitting; living particles finish unless `clear`, which removes them at once.
  void Stop(bool clear = false);
  // Removes every living particle.
  void Clear() { particles_.clear(); }
  // Emits particles at once, playing or not.
  void Emit(int count);
  // Between Play and Stop (or the end of a non-looping cycle).
  bool isPlaying() const { return playing_; }
  // Number of living particles.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the present cycle.
  float time() const { return time_; }

  // Moves the particles on by `seconds` and emits what is due.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // For the renderer: appends one quad per particle, spanned by the camera's axes.
  int AppendQuads(Vector3 right, Vector3 up, std::vector<QuadVertex>& out) const;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
  };
  // Adds one particle at the object; false when maxParticles are alive.
  bool EmitOne();
  // Runs the emission clock for one step and emits the particles due in it.
  void EmitDue(float seconds);
  // Ages and moves one particle.
  void Advance(Particle& p, float seconds) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool started_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
