/*
 * Keeps a list of particles that each step ages, moves and drops, and turns them into quads for
 * drawing. Update hands the frame time to Simulate, which moves the living particles, lets EmitDue
 * add new ones through EmitOne, then erases the expired. AppendQuads only reads the result. The
 * fields playing_, time_ and emitDebt_ carry emission from one step to the next.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"

namespace engine {

// The run state stays at its defaults, so a copy of a running system still obeys playOnAwake when
// first enabled. The material itself is shared.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      endSize(other.endSize),
      startColor(other.startColor),
      endColor(other.endColor),
      gravityModifier(other.gravityModifier),
      rateOverTime(other.rateOverTime),
      coneAngle(other.coneAngle),
      maxParticles(other.maxParticles),
      material(other.material) {}

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return false;
  // A direction within the cone: a random point of the cone's end disc, seen from its apex.
  const Vector2 disc =
      Random::insideUnitCircle() * std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
  // The disc lies one unit ahead, so its radius is the tangent of the half-angle: 1 at 45 degrees.
  // Clamping to 89 keeps the tangent finite.
  const Vector3 local = Vector3(disc.x, disc.y, 1.0f).normalized();
  const Vector3 direction = transform()->rotation() * local;
  particles_.push_back({transform()->position(), direction * startSpeed, 0.0f, startLifetime});
  return true;
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Existing particles move first, because EmitDue advances each newborn for its own share of the
  // step.
  for (Particle& p : particles_) Advance(p, seconds);
  if (playing_) EmitDue(seconds);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  time_ += seconds;
  float emitting = seconds;
  if (time_ >= duration) {
    if (loop) {
      time_ = std::fmod(time_, std::max(duration, 1e-3f));
    } else {
      // Only time before the end emits: with duration 5, a 0.25 step from 4.9 overshoots by 0.15
      // and leaves 0.1.
      emitting -= time_ - duration;
      playing_ = false;
    }
  }
  if (emitting <= 0 || rateOverTime <= 0) return;
  // Each particle due in this step is born at its moment and moved on for the rest of it.
  const float interval = 1.0f / rateOverTime;
  // emitDebt_ is the fraction of a particle already owed. At rate 10 with 0.5 owed, a 0.25 step
  // makes the debt 3, so births fall at 0.05, 0.15 and 0.25.
  float bornAt = (1.0f - emitDebt_) * interval;
  emitDebt_ += emitting * rateOverTime;
  while (emitDebt_ >= 1.0f) {
    emitDebt_ -= 1.0f;
    if (EmitOne()) Advance(particles_.back(), std::max(seconds - bornAt, 0.0f));
    bornAt += interval;
  }
}

void ParticleSystem::Advance(Particle& p, float seconds) const {
  p.age += seconds;
  // Velocity changes before position, so the move below already includes this step's gravity.
  p.velocity += Vector3::down() * (9.81f * gravityModifier * seconds);
  p.position += p.velocity * seconds;
}

void ParticleSystem::OnEnable() {
  gameObject()->world().Service<Renderer>().Add(this);
  if (!started_) {
    started_ = true;
    if (playOnAwake) Play();
  }
}

void ParticleSystem::OnDisable() {
  gameObject()->world().Service<Renderer>().Remove(this);
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

int ParticleSystem::AppendQuads(Vector3 right, Vector3 up, std::vector<QuadVertex>& out) const {
  const Color tint = material ? material->color() : Color::white();
  for (const Particle& p : particles_) {
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
    const float half = Mathf::LerpUnclamped(startSize, endSize, t) * 0.5f;
    const Color color = Color::LerpUnclamped(startColor, endColor, t) * tint;
    const Vector3 r = right * half, u = up * half;
    out.push_back(QuadBuilder::Vertex(p.position - r - u, 0, 0, color));
    out.push_back(QuadBuilder::Vertex(p.position + r - u, 1, 0, color));
    out.push_back(QuadBuilder::Vertex(p.position + r + u, 1, 1, color));
    out.push_back(QuadBuilder::Vertex(p.position - r + u, 0, 1, color));
  }
  return particleCount();
}

}  // namespace engine
