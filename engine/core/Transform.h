#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Which axes Translate and Rotate use.
enum class Space { World, Self };

// Placement of an object: local position, rotation and scale relative to its parent,
// and the parent-child tree. Every scene object has exactly one, as its first component.
class Transform final : public Component {
 public:
  Transform() = default;

  // Local placement, relative to the parent.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees);

  // World placement.
  Vector3 position() const {
    Refresh();
    return worldPosition_;
  }
  void SetPosition(const Vector3& position);
  Quaternion rotation() const {
    Refresh();
    return worldRotation_;
  }
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  // World scale as the product of the local scales up the tree.
  Vector3 lossyScale() const {
    Refresh();
    return worldScale_;
  }

  // The object's axes in world space.
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the object so its forward axis points along the direction (kept when zero).
  void SetForward(const Vector3& direction);

  // Moves and turns the object.
  void Translate(const Vector3& offset, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  // Turns the object to face a world point; up is the hint for its up axis.
  void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::up());
  void LookAt(const Transform& target, const Vector3& up = Vector3::up());

  // Conversions between local and world space: points (full placement), directions
  // (rotation only) and vectors (rotation and scale).
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;
  Matrix4x4 localToWorldMatrix() const {
    Refresh();
    return world_;
  }
  Matrix4x4 worldToLocalMatrix() const;

  // The parent transform, or nullptr for a root object.
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world placement is kept, otherwise the local
  // one. A null parent makes the object a root of its scene. Refuses cycles.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Children in order.
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Index among the parent's children (or the scene's roots).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The topmost ancestor.
  Transform* root();
  const Transform* root() const;
  // A descendant by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // True when this is `other` or one of its descendants.
  bool IsChildOf(const Transform* other) const;

  // Grows every time this transform or an ancestor moves; renderers and physics compare it.
  std::uint64_t version() const {
    Refresh();
    return worldVersion_;
  }
  // The newest version of any transform: unchanged while nothing has moved anywhere.
  static std::uint64_t lastVersion();
  // Read on a root: grows whenever a transform below it moves relative to it or a branch is
  // re-parented into or out of its tree, and stays while the tree only moves as a whole (a
  // sailing ferry and its deck). A part's place relative to the root holds while it stays.
  std::uint64_t treeVersion() const { return treeVersion_; }

 private:
  friend class World;
  void MarkMoved();
  // Tells the root of this transform's tree that the tree changed shape.
  void MarkTreeChanged();
  // Marks the world placement of this transform and its subtree as out of date.
  void MarkStale();
  // Brings the world placement up to date when this transform or an ancestor has moved.
  void Refresh() const {
    if (stale_) Recompute();
  }
  void Recompute() const;
  void DetachFromParent();

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
  // The world placement, worked out from the tree when first asked after a move. A stale
  // transform's whole subtree is stale too, so marking stops at the first stale one.
  mutable bool stale_ = true;
  mutable bool localStale_ = true;  // the local placement changed since localMatrix_
  // Beside the stale flag: a renderer asking for the version of a still transform reads one
  // cache line.
  mutable std::uint64_t worldVersion_ = 0;
  std::uint64_t treeVersion_ = 0;
  mutable Matrix4x4 localMatrix_;
  mutable Matrix4x4 world_;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_ = Quaternion::identity();
  mutable Vector3 worldScale_ = Vector3::one();
};

}  // namespace engine
