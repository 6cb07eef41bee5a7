/*
 * Keeps each object's local placement as the source and works out world values only when they are
 * needed. A changed placement goes through MarkMoved, which takes a new version and marks the
 * subtree stale; Recompute later brings the parent up to date before combining it with the local
 * values. World setters convert into the parent's space and then use the local setters. SetParent
 * and SetSiblingIndex keep the child lists and the scene's root list in step with the hierarchy.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// One counter serves all transforms, so of two versions the larger marks the later change,
// whichever transform it came from. Recompute relies on this.
std::uint64_t g_lastVersion = 0;

// Divides per axis and gives 0 where the divisor is 0, so a flattened parent can't put infinity or
// NaN into a child's scale: (2, 3, 4) by (2, 0, 1) gives (1, 0, 4).
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
  auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return Vector3(div(a.x, b.x), div(a.y, b.y), div(a.z, b.z));
}

// Parents are told before their children. An object that is not live is skipped, but its children
// are still visited. Sizes are read again on each turn because a callback may change the lists.
void NotifyParentChanged(GameObject* object) {
  if (object->live()) {
    for (size_t i = 0; i < object->components().size(); ++i) {
      Component* component = object->components()[i].get();
      if (!component->alive()) continue;
      World::SafeCall("OnTransformParentChanged", component,
                      [component] { component->OnTransformParentChanged(); });
    }
  }
  for (int i = 0; i < object->childCount(); ++i) NotifyParentChanged(object->child(i));
}

}  // namespace

void Transform::MarkMoved() {
  version_ = ++g_lastVersion;
  localStale_ = true;
  MarkStale();
  // A root's own move leaves the arrangement below it unchanged, so only a transform with a parent
  // renews the tree version.
  if (parent_) MarkTreeChanged();
}

void Transform::MarkTreeChanged() {
  root()->treeVersion_ = ++g_lastVersion;
}

void Transform::MarkStale() {
  // A stale transform has only stale descendants, because Recompute refreshes the parent before it
  // clears a child's flag. Stopping here therefore misses nothing and makes repeated moves cheap.
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->MarkStale();
}

void Transform::Recompute() const {
  // When only a parent moved, the local matrix is still good and just the multiplication below is
  // repeated.
  if (localStale_) {
    localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    localStale_ = false;
  }
  if (parent_) {
    parent_->Refresh();
    world_ = parent_->world_ * localMatrix_;
    worldPosition_ = parent_->world_.MultiplyPoint3x4(localPosition_);
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // A plain product per axis: 2 above 3 gives 6. The shear that a turned child gets under an
    // unevenly scaled parent shows in world_ only.
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    // With an own version of 12 and a parent at 15 this gives 15, so a move anywhere above raises
    // the world version without writing a new version to each descendant.
    worldVersion_ = std::max(version_, parent_->worldVersion_);
  } else {
    world_ = localMatrix_;
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    worldVersion_ = version_;
  }
  stale_ = false;
}

std::uint64_t Transform::lastVersion() {
  return g_lastVersion;
}

// Setting the placement a transform already has is no move: its version stays, so renderers
// and colliders below it keep what they worked out. Cars standing in line re-set their
// steering and their animated parts every frame to the same values.
void Transform::SetLocalPosition(const Vector3& position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  const Quaternion normalized = rotation.normalized();
  const Quaternion& current = localRotation_;
  // Compared component by component, because operator== treats rotations up to about 0.16 degrees
  // apart as equal and would swallow slow turns.
  if (normalized.x == current.x && normalized.y == current.y && normalized.z == current.z &&
      normalized.w == current.w) {
    return;
  }
  localRotation_ = normalized;
  MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkMoved();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent * local, so the parent's inverse goes on the left to get the local
  // part.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
  SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::forward() const {
  return rotation() * Vector3::forward();
}

Vector3 Transform::right() const {
  return rotation() * Vector3::right();
}

Vector3 Transform::up() const {
  return rotation() * Vector3::up();
}

void Transform::SetForward(const Vector3& direction) {
  // Below a length of 1e-6 there is no usable heading, so the present rotation stays.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

void Transform::Translate(const Vector3& offset, Space space) {
  // A Self offset is turned but not scaled: (0, 0, 1) moves one world unit forward even at scale
  // 3.
  SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    // The right-hand factor applies first, so this turns about the object's own axes, while the
    // other branch puts the turn on the left to use the world axes.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // The offset from the point is turned and added back: around the origin, 90 degrees about up
  // takes (0, 0, 1) to (1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  Vector3 direction = worldPoint - position();
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::LookAt(const Transform& target, const Vector3& up) {
  LookAt(target.position(), up);
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // The inverse is not kept here, so callers converting many points do better to fetch the matrix
  // once.
  return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// Leaves the object in neither a child list nor a scene's root list; the caller must put it into
// one.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject* object = gameObject();
  // IsChildOf also holds for the transform itself, so this refuses self-parenting too. A cycle
  // would make root() loop forever.
  if (parent && parent->IsChildOf(this)) {
    Debug::Log("Cannot make " + object->name() + " a child of its own descendant");
    return;
  }
  World& world = object->world();
  // World values must be read before the links change, since afterwards they would be worked out
  // from the new parent.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  // The tree it leaves and the subtree it takes both change shape.
  MarkTreeChanged();
  // When the new parent is null this transform becomes a root, and MarkMoved stamps no tree for a
  // root. With a parent, MarkMoved stamps the tree it joins.
  treeVersion_ = ++g_lastVersion;
  if (parent_) {
    DetachFromParent();
  } else {
    world.DetachFromScene(object);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    world.SetSceneOfSubtree(object, parent->gameObject()->scene());
  } else {
    world.AttachToScene(object, object->scene());
  }
  if (worldPositionStays) {
    // The fields are written directly so that the single MarkMoved below covers all three. A world
    // scale of 6 under a parent scale of 2 becomes a local 3.
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ =
        parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
    localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
  }
  MarkMoved();
  // An object is active only if its own flag and its parent are, so moving it under an inactive
  // parent switches it off.
  bool active = object->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
  if (active != object->activeInHierarchy()) world.PropagateActive(object, active);
  // Comes last so that callbacks see the new parent, placement and active state.
  NotifyParentChanged(object);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto at = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(at - parent_->children_.begin());
  }
  const Scene* scene = gameObject()->scene();
  if (!scene) return 0;
  const auto& roots = scene->GetRootGameObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The limit is taken after the erase: in A, B, C, moving A to 2 or to 5 both give B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    return;
  }
  World& world = gameObject()->world();
  Scene* scene = gameObject()->scene();
  world.DetachFromScene(gameObject());
  world.AttachToScene(gameObject(), scene, std::max(0, index));
}

void Transform::SetAsLastSibling() {
  // Under a parent, SetSiblingIndex clamps this to the end of the list.
  SetSiblingIndex(1 << 30);
}

Transform* Transform::root() {
  // Without as_const this would pick itself again and recurse without end.
  return const_cast<Transform*>(std::as_const(*this).root());
}

const Transform* Transform::root() const {
  const Transform* at = this;
  while (at->parent_) at = at->parent_;
  return at;
}

// Follows the path one name at a time through direct children: "Body/Wheel" finds Body, then Wheel
// below it. The first child with a matching name is taken and later namesakes are not tried. An
// empty path gives nullptr, and one trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == other) return true;
  }
  return false;
}

}  // namespace engine
