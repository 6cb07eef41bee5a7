/*
 * Keeps the process-wide table that turns an owner type and property name from a clip into
 * functions that read and write floats. Both adding and finding first make sure the built-in
 * transform and active properties are there, so callers need no set-up call. Animators resolve
 * names once, when they bind, and then work through the returned pointer each frame.
 */
#include "engine/anim/AnimatedProperties.h"

#include <memory>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Entries stay where they are for the run, so bound animators may keep pointers to them.
std::vector<std::unique_ptr<AnimatedProperty>>& Entries() {
  static std::vector<std::unique_ptr<AnimatedProperty>> entries;
  return entries;
}

AnimatedProperty* FindEntry(std::string_view typeName, std::string_view property) {
  for (auto& entry : Entries()) {
    if (entry->typeName == typeName && entry->name == property) return entry.get();
  }
  return nullptr;
}

// Vector3 properties of a transform, as channels x, y, z.
void RegisterTransformVector(const char* name, Vector3 (Transform::*get)() const,
                             void (Transform::*set)(const Vector3&)) {
  AnimatedProperties::Register<Transform>(
      "Transform", name, {"x", "y", "z"},
      [get](Transform& t, float* out) {
        const Vector3 v = (t.*get)();
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
      },
      [set](Transform& t, const float* in) { (t.*set)(Vector3(in[0], in[1], in[2])); });
}

void RegisterBuiltIns() {
  RegisterTransformVector("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  RegisterTransformVector("localRotation", &Transform::localEulerAngles,
                          &Transform::SetLocalEulerAngles);
  RegisterTransformVector("localScale", &Transform::localScale, &Transform::SetLocalScale);
  AnimatedProperties::Register<GameObject>(
      "GameObject", "active", {},
      [](GameObject& object, float* out) { out[0] = object.activeSelf() ? 1.0f : 0.0f; },
      [](GameObject& object, const float* in) {
        // A curve yields any float, so 0.5 is the cut: 0.49 is off and 0.5 is on.
        const bool active = in[0] >= 0.5f;
        // The pose is written every frame the clip plays; the test keeps SetActive for real
        // changes.
        if (object.activeSelf() != active) object.SetActive(active);
      });
}

void EnsureBuiltIns() {
  static bool registered = false;
  if (registered) return;
  // Set before registering, because RegisterBuiltIns goes through Add, which calls this function
  // again and would otherwise recurse without end.
  registered = true;
  RegisterBuiltIns();
}

}  // namespace

void AnimatedProperties::Add(AnimatedProperty property) {
  EnsureBuiltIns();
  // A replacement is moved into the existing entry, so pointers handed out earlier stay valid and
  // see the new functions.
  if (AnimatedProperty* existing = FindEntry(property.typeName, property.name)) {
    *existing = std::move(property);
    return;
  }
  Entries().push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view typeName,
                                                 std::string_view property) {
  EnsureBuiltIns();
  return FindEntry(typeName, property);
}

const AnimatedProperty* AnimatedProperties::Resolve(std::string_view typeName,
                                                    std::string_view path, int* channel) {
  // A whole name matches only a single-channel property: "alpha" resolves here, but a bare
  // "localPosition" does not, as it must say which channel.
  if (const AnimatedProperty* whole = Find(typeName, path)) {
    if (whole->channelCount() == 1) {
      *channel = 0;
      return whole;
    }
  }
  // Split at the last dot: "localPosition.y" looks up "localPosition" and gives channel 1.
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  const AnimatedProperty* property = Find(typeName, path.substr(0, dot));
  if (!property) return nullptr;
  const int index = property->ChannelIndex(path.substr(dot + 1));
  if (index < 0) return nullptr;
  *channel = index;
  return property;
}

}  // namespace engine
