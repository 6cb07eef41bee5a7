/*
 * Keeps a Bullet scene in step with the engine's colliders and rigid bodies, and answers raycasts
 * and character moves from it. Components are tied to owned proxies; Sync compares transform
 * versions and field values with what a proxy last took up and passes on the differences. A fixed
 * step syncs, simulates, writes poses back, syncs again and then looks for trigger overlaps.
 * Joins, leaves and reshapes raise epoch_, which tells bodies to rebuild their shapes. colliders_
 * and placed_ share their indices, so they must change together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {
namespace {

// Rays "of any length" stop here.
constexpr float kLongestRay = 1e6f;
// Rounds of sliding a character's move may take.
constexpr int kSlideRounds = 4;

// Sorts a contact by the normal of the surface that was hit: a floor's (0, 1, 0) gives Below, a
// ceiling's (0, -1, 0) gives Above. The limit of 0.05 is about 3 degrees off vertical, so even a
// very steep slope counts as Below.
CollisionFlags SideOf(const Vector3& normal) {
  if (normal.y >= 0.05f) return CollisionFlags::Below;
  if (normal.y <= -0.05f) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}

// Removes an element from a list of owned proxies by moving the last one into its place.
template <class Proxy>
void SwapRemove(std::vector<std::unique_ptr<Proxy>>& list, Proxy& proxy) {
  // Read while the proxy is alive; `removed` then keeps it so until the function returns.
  const int index = proxy.index;
  std::unique_ptr<Proxy> removed = std::move(list[index]);
  // Removing index 1 of 4 moves the proxy at 3 into slot 1 and renumbers it. The last element must
  // skip this, since its slot is already null and has no index to write.
  if (index != static_cast<int>(list.size()) - 1) {
    list[index] = std::move(list.back());
    list[index]->index = index;
  }
  list.pop_back();
}

// Whether the world boxes around two colliders' solids overlap.
bool BoxesMeet(const ColliderProxy& a, const ColliderProxy& b) {
  // One axis with a gap is enough to part the boxes. Boxes that just touch count as meeting.
  for (int axis = 0; axis < 3; ++axis) {
    if (a.solidMax[axis] < b.solidMin[axis] || b.solidMax[axis] < a.solidMin[axis]) return false;
  }
  return true;
}

// Converts a drag rate to Bullet's damping, the share of velocity lost per second. Bullet
// multiplies velocity by (1 - damping)^dt, so this gives exp(-drag * dt): drag 1 becomes about
// 0.632, leaving about 37% after a second. Zero or negative drag means no damping.
float DampingOf(float drag) {
  return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f;
}

}  // namespace

// The two hooks are separate so that a frame without a fixed step still takes up moved transforms.
// The step length is read from the clocks at each run.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      hook_(world, FramePhase::FixedStep, HookOrder::kPhysics,
            [this] { FixedStep(world_.clocks().fixedDeltaTime); }),
      frameHook_(world, FramePhase::Input, HookOrder::kColliderSync, [this] { SyncMoved(); }),
      scene_(std::make_unique<BulletScene>()),
      triggers_(std::make_unique<TriggerTracker>()) {}

// Takes the Bullet objects out of the scene while their proxies still exist, and clears the
// components' proxy_ so that a later RemoveBody or RemoveCollider returns at once.
PhysicsWorld::~PhysicsWorld() {
  for (auto& body : bodies_) {
    ReleaseBody(*body);
    body->body->proxy_ = nullptr;
  }
  for (auto& proxy : colliders_) {
    scene_->Remove(*proxy);
    proxy->collider->proxy_ = nullptr;
  }
}

// ---------------------------------------------------------------- joining and leaving

void PhysicsWorld::AddCollider(Collider& collider) {
  // proxy_ doubles as the mark of membership, so joining twice does nothing.
  if (collider.proxy_) return;
  auto proxy = std::make_unique<ColliderProxy>(collider);
  proxy->index = static_cast<int>(colliders_.size());
  collider.proxy_ = proxy.get();
  // Must precede Sync, which writes to this slot when the transform's version differs.
  placed_.push_back({proxy->placement, proxy->version});
  colliders_.push_back(std::move(proxy));
  Sync(*collider.proxy_);
  ++epoch_;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderProxy* proxy = collider.proxy_;
  if (!proxy) return;
  scene_->Remove(*proxy);
  triggers_->Forget(collider);
  collider.proxy_ = nullptr;
  // Makes the same swap in placed_ that SwapRemove makes in colliders_, keeping the indices
  // matched. It has to come first, because SwapRemove frees the proxy whose index is used here.
  placed_[proxy->index] = placed_.back();
  placed_.pop_back();
  SwapRemove(colliders_, *proxy);
  ++epoch_;
}

// Creates just the proxy. The Bullet body is built by PrepareBody at the next step with bodies to
// simulate, from the colliders that have joined by then.
void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.proxy_) return;
  auto proxy = std::make_unique<BodyProxy>(body);
  proxy->index = static_cast<int>(bodies_.size());
  body.proxy_ = proxy.get();
  bodies_.push_back(std::move(proxy));
  ++epoch_;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  BodyProxy* proxy = body.proxy_;
  if (!proxy) return;
  // The scene must let go of the Bullet body before SwapRemove destroys the proxy that owns it.
  ReleaseBody(*proxy);
  body.proxy_ = nullptr;
  SwapRemove(bodies_, *proxy);
  ++epoch_;
}

// ---------------------------------------------------------------- the fixed step

void PhysicsWorld::SyncTransforms() {
  // While no transform anywhere has moved since the last sync, every collider is where its
  // transform is: only its fields need a look.
  const bool anyMoved = Transform::lastVersion() != syncedVersion_;
  syncedVersion_ = Transform::lastVersion();
  for (auto& proxy : colliders_) Sync(*proxy, anyMoved);
}

void PhysicsWorld::SyncMoved() {
  if (Transform::lastVersion() == syncedVersion_) return;
  // Shared with SyncTransforms: after this pass, a sync with no further moves may skip the version
  // checks, since the moved colliders are dealt with here.
  syncedVersion_ = Transform::lastVersion();
  for (size_t i = 0; i < placed_.size(); ++i) {
    if (placed_[i].transform->version() != placed_[i].version) Follow(*colliders_[i]);
  }
}

// The frame-start sync of a moved collider takes up the move only, with the solid and centre
// of its last sync: it reads none of the collider's fields (they wait for the next fixed
// step), unless its world scale changed, which needs the solid derived again.
void PhysicsWorld::Follow(ColliderProxy& proxy) {
  Transform& placement = *proxy.placement;
  if (!proxy.inWorld || !(placement.lossyScale() == proxy.scale)) return Sync(proxy);
  proxy.version = placement.version();
  // Both copies of the version must agree: SyncMoved reads this one, Sync reads the proxy's.
  placed_[proxy.index].version = proxy.version;
  Place(proxy, placement, proxy.center);
  scene_->UpdateBounds(proxy);
}

void PhysicsWorld::Sync(ColliderProxy& proxy, bool mayHaveMoved) {
  Transform* placement = proxy.placement;
  bool moved = false;
  if (mayHaveMoved) {
    const std::uint64_t version = placement->version();
    moved = version != proxy.version;
    if (moved) {
      proxy.version = version;
      placed_[proxy.index].version = version;
      proxy.scale = placement->lossyScale();
    }
  }
  // Needs the new scale, so it follows the move check. It may also take the proxy out of the
  // scene, which is why inWorld is tested afterwards.
  const bool reshaped = RefreshSolid(proxy);
  const Vector3 center = proxy.collider->center;
  const bool placed = moved || reshaped || !(center == proxy.center);
  if (placed) Place(proxy, *placement, center);
  // Covers new proxies and those RefreshSolid removed. A change of trigger flag alone leaves
  // `placed` false, yet the proxy still has to be added back. Placement comes first, so Add sees
  // the current pose.
  if (!proxy.inWorld) {
    scene_->Add(proxy);
  } else if (placed) {
    scene_->UpdateBounds(proxy);
  }
}

// Takes up changes of the collider's solid or trigger flag; true when the solid changed.
bool PhysicsWorld::RefreshSolid(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  // Derived afresh and compared by value, so edits to a collider's fields are noticed without any
  // setter.
  const ColliderShape solid = collider.Shape(proxy.scale);
  const bool reshaped = !proxy.bulletShape || !(solid == proxy.shape);
  if (reshaped || collider.isTrigger != proxy.trigger) {
    scene_->Remove(proxy);  // Bullet takes shape and flag changes only outside its world
    if (reshaped) proxy.Reshape(solid);
    proxy.trigger = collider.isTrigger;
    // Bodies hold their own copies of the solids and leave out triggers, so either change must
    // make them rebuild.
    ++epoch_;
  }
  return reshaped;
}

void PhysicsWorld::Place(ColliderProxy& proxy, Transform& placement, const Vector3& center) {
  proxy.center = center;
  // With a zero centre the solid's middle is the transform's position, which spares the point
  // transform.
  const Vector3 middle =
      center == Vector3::zero() ? placement.position() : placement.TransformPoint(center);
  proxy.Place(middle, placement.rotation());
}

// The order matters: StepBodies syncs again after moving bodies, so overlaps are tested at the
// poses reached in this step. EndStep must follow the last Overlap report of the step.
void PhysicsWorld::FixedStep(float dt) {
  SyncTransforms();
  StepBodies(dt);
  FindTriggerOverlaps();
  triggers_->EndStep();
}

int PhysicsWorld::triggerPairCount() const {
  return triggers_->pairCount();
}

void PhysicsWorld::FindTriggerOverlaps() {
  for (auto& owned : colliders_) {
    ColliderProxy& trigger = *owned;
    if (!trigger.trigger) continue;
    if (!trigger.inWorld) continue;
    scene_->VisitBox(trigger.solidMin, trigger.solidMax, [&](ColliderProxy& other) {
      // The broadphase's boxes are loose: the solids' own boxes must meet too.
      if (!BoxesMeet(trigger, other)) return;
      // Also drops the trigger itself if the box visit returns it.
      if (other.owner == trigger.owner) return;
      // Two triggers meet once: from the one with the lower id.
      if (other.trigger && other.id < trigger.id) return;
      // The cheap test first: a ferry's deck volume finds its own cells every step.
      if (SameBody(trigger, other) || !Overlapping(trigger, other)) return;
      // With triggers 3 and 7, the visit from 7 stops at the id test and the visit from 3 gets
      // here, so the pair is reported once.
      triggers_->Overlap(*trigger.collider, *other.collider);
    });
  }
}

// Colliders of one rigid body never trigger each other.
bool PhysicsWorld::SameBody(ColliderProxy& a, ColliderProxy& b) {
  Rigidbody* body = BodyOf(a);
  // Two colliders without a body both give null, which must not count as sharing one.
  return body && body == BodyOf(b);
}

// The collider's attached rigid body, found again only when the tree of bodies has changed.
Rigidbody* PhysicsWorld::BodyOf(ColliderProxy& proxy) {
  const std::uint64_t version = Rigidbody::attachmentsVersion();
  if (proxy.bodyVersion != version) {
    proxy.body = proxy.collider->attachedRigidbody();
    proxy.bodyVersion = version;
  }
  return proxy.body;
}

bool PhysicsWorld::Overlapping(ColliderProxy& a, ColliderProxy& b) {
  // Shape pairs that ShapeOverlap does not handle go to Bullet's contact test instead.
  if (!ShapeOverlap::Handles(a.shape.kind, b.shape.kind)) return scene_->Touching(a, b);
  return ShapeOverlap::Test(PlacedShape{a.shape, a.position, a.rotation},
                            PlacedShape{b.shape, b.position, b.rotation});
}

// ---------------------------------------------------------------- rigid bodies

void PhysicsWorld::StepBodies(float dt) {
  if (bodies_.empty()) return;
  bool any = false;
  // PrepareBody stands on the left of || so that it runs for each body; the other way round, the
  // first true would skip the rest.
  for (auto& body : bodies_) any = PrepareBody(*body) || any;
  if (!any) return;
  // Comes after the PrepareBody calls, which may set carriedStale_.
  if (carriedEpoch_ != epoch_ || carriedStale_) MarkCarried();
  scene_->Simulate(dt);
  for (auto& body : bodies_) {
    if (body->simulated()) WriteBack(*body);
  }
  // Colliders follow the transforms that WriteBack has just set, ready for the trigger search.
  SyncTransforms();
}

void PhysicsWorld::MarkCarried() {
  for (auto& proxy : colliders_) {
    Rigidbody* body = proxy->collider->attachedRigidbody();
    // The proxy_ test leaves out a body that has not joined, and kinematic bodies carry nothing
    // here.
    proxy->carried = body && body->proxy_ && !body->isKinematic;
  }
  carriedEpoch_ = epoch_;
  carriedStale_ = false;
}

// Brings one Bullet body up to date before the simulation; returns false for a kinematic body,
// which has no Bullet body and sits the step out.
bool PhysicsWorld::PrepareBody(BodyProxy& proxy) {
  Rigidbody& body = *proxy.body;
  if (body.isKinematic != proxy.kinematic) {
    proxy.kinematic = body.isKinematic;
    carriedStale_ = true;
  }
  if (body.isKinematic) {
    ReleaseBody(proxy);
    // Dropped, so that forces gathered while kinematic do not burst out once the body is dynamic
    // again.
    body.pendingForce_ = Vector3::zero();
    return false;
  }
  if (!proxy.rigid || proxy.shapeEpoch != epoch_ || proxy.mass != body.mass) BuildBody(proxy);
  btRigidBody& rigid = *proxy.rigid;
  Transform* placement = body.transform();
  // A differing version means the transform was changed since WriteBack or BuildBody last recorded
  // it, so the body jumps there. The interpolation pose is set too, leaving no trace of the old
  // place.
  if (placement->version() != proxy.version) {
    const btTransform pose = ToBullet(placement->position(), placement->rotation());
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    proxy.version = placement->version();
  }
  rigid.setGravity(body.useGravity ? ToBullet(gravity_) : btVector3(0, 0, 0));
  rigid.setDamping(DampingOf(body.drag), DampingOf(body.angularDrag));
  // Velocities are pushed in when flagged; otherwise Bullet's own result from the last step
  // carries on.
  if (body.velocitySet_) {
    rigid.setLinearVelocity(ToBullet(body.velocity_));
    rigid.setAngularVelocity(ToBullet(body.angularVelocity_));
    body.velocitySet_ = false;
  }
  rigid.applyCentralForce(ToBullet(body.pendingForce_));
  // Cleared once handed over, or the same push would act again next step.
  body.pendingForce_ = Vector3::zero();
  return true;
}

void PhysicsWorld::BuildBody(BodyProxy& proxy) {
  // Safe to call on a first build, when there is nothing to release.
  ReleaseBody(proxy);
  Rigidbody& body = *proxy.body;
  Transform* placement = body.transform();
  const Vector3 scale = placement->lossyScale();
  proxy.compound = std::make_unique<btCompoundShape>();
  for (const auto& part : body.gameObject()->components()) {
    auto* collider = dynamic_cast<Collider*>(part.get());
    // Disabled colliders have no proxy and stay out; triggers stay out because they must not push
    // anything.
    if (!collider || !collider->alive() || !collider->proxy_ || collider->isTrigger) continue;
    // The compound keeps raw pointers to its children, so `parts` owns them and must outlive it.
    proxy.parts.push_back(ColliderProxy::MakeShape(collider->Shape(scale)));
    // The centre is in local units while the compound is unscaled, so a centre of (0, 1, 0) at
    // scale 2 is offset by (0, 2, 0).
    const btTransform offset(btQuaternion::getIdentity(),
                             ToBullet(Vector3::Scale(collider->center, scale)));
    proxy.compound->addChildShape(offset, proxy.parts.back().get());
  }
  // Bullet treats mass 0 as a static body, so a tiny mass keeps this one moving.
  const float mass = std::max(body.mass, 1e-6f);
  btVector3 inertia(0, 0, 0);
  // An empty compound has no bounds to derive inertia from. Left at zero, Bullet lets no torque
  // turn the body.
  if (proxy.compound->getNumChildShapes() > 0) proxy.compound->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, proxy.compound.get(), inertia);
  info.m_startWorldTransform = ToBullet(placement->position(), placement->rotation());
  proxy.rigid = std::make_unique<btRigidBody>(info);
  proxy.rigid->setUserIndex(kBodyProxy);
  proxy.rigid->setUserPointer(&proxy);
  // Must be set before AddBody, since Bullet gives a body the world's gravity on joining unless
  // this flag is present. PrepareBody sets gravity per body instead.
  proxy.rigid->setFlags(proxy.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // A sleeping body would ignore applyCentralForce, which does not wake it.
  proxy.rigid->setActivationState(DISABLE_DEACTIVATION);
  proxy.version = placement->version();
  proxy.shapeEpoch = epoch_;
  // The unclamped mass, because PrepareBody compares it with the field: storing 1e-6 for a mass of
  // 0 would rebuild the body at each step.
  proxy.mass = body.mass;
  // Makes PrepareBody hand the stored velocities to the new body, so a rebuild does not stop it.
  body.velocitySet_ = true;
  scene_->AddBody(*proxy.rigid);
}

void PhysicsWorld::ReleaseBody(BodyProxy& proxy) {
  if (!proxy.rigid) return;
  // Users go before what they point to: the scene drops the body, the body goes before its
  // compound, and the compound before its child shapes.
  scene_->RemoveBody(*proxy.rigid);
  proxy.rigid.reset();
  proxy.compound.reset();
  proxy.parts.clear();
}

void PhysicsWorld::WriteBack(BodyProxy& proxy) {
  Rigidbody& body = *proxy.body;
  const btTransform& pose = proxy.rigid->getWorldTransform();
  Transform* placement = body.transform();
  placement->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
  // Read after the write, so the next PrepareBody does not take the simulation's own move for an
  // outside one.
  proxy.version = placement->version();
  body.velocity_ = FromBullet(proxy.rigid->getLinearVelocity());
  body.angularVelocity_ = FromBullet(proxy.rigid->getAngularVelocity());
}

// ---------------------------------------------------------------- queries

template <class Visit>
void PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers, Visit&& visit) {
  const float length = direction.magnitude();
  // Written as negations so that NaN is turned away along with zero-length directions and
  // non-positive distances.
  if (!(length > 1e-12f) || !(maxDistance > 0)) return;
  // Callers may pass any length of direction; distances come out in world units. Direction (0, 0,
  // 5) with a hit 3 units away gives distance 3, not 0.6.
  const Vector3 unit = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  const LayerMask mask(layerMask);
  const bool skipTriggers = triggers != QueryTriggerInteraction::Collide;
  scene_->VisitRay(origin, unit, reach, [&](ColliderProxy& proxy) {
    // Flag and layer are checked ahead of the exact shape test, which costs more.
    if ((proxy.trigger && skipTriggers) || !mask.Contains(proxy.collider->gameObject()->layer()))
      return;
    float distance = 0;
    Vector3 normal;
    if (proxy.Raycast(origin, unit, reach, distance, normal)) {
      visit(RaycastHit{proxy.collider, origin + unit * distance, normal, distance});
    }
  });
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
  bool found = false;
  CastRay(origin, direction, maxDistance, layerMask, triggers, [&](const RaycastHit& candidate) {
    // `found` guards the first comparison, when hit still holds whatever the caller left there.
    // Distances 7, 4, 4 end with the first 4, as a tie does not replace it.
    if (found && candidate.distance >= hit.distance) return;
    hit = candidate;
    found = true;
  });
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  CastRay(origin, direction, maxDistance, layerMask, triggers,
          [&](const RaycastHit& candidate) { hits.push_back(candidate); });
  // The scene's visiting order is not relied on. Hits at equal distances come out in no fixed
  // order.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController& controller, const Vector3& motion) {
  ColliderProxy* proxy = controller.proxy_;
  if (!proxy) return CollisionFlags::None;
  Sync(*proxy);  // the transform may have been set since: start from where it is now
  CollisionFlags flags = CollisionFlags::None;
  const Vector3 moved = Slide(*proxy, motion, controller.skinWidth, flags);
  Transform* placement = controller.transform();
  // Adds the displacement instead of setting the solid's position, because the solid's middle may
  // be offset from the object by its centre.
  placement->SetPosition(placement->position() + moved);
  // Lets queries later in the same frame find the character at its new place.
  Sync(*proxy);
  return flags;
}

// Sweeps a collider's solid along `motion`, stopping `skin` short of what it runs into and
// sliding along it; returns how far it got and adds what it touched to `flags`.
Vector3 PhysicsWorld::Slide(ColliderProxy& proxy, const Vector3& motion, float skin,
                            CollisionFlags& flags) const {
  // The proxy's shape must be convex, as the cast does not check it.
  const auto& shape = static_cast<const btConvexShape&>(*proxy.bulletShape);
  Vector3 at = proxy.position, remaining = motion;
  // Stops once less than a millionth of a unit is left (1e-12 is the squared length). Whatever
  // remains after the last round is dropped.
  for (int round = 0; round < kSlideRounds && remaining.sqrMagnitude() > 1e-12f; ++round) {
    const float length = remaining.magnitude();
    const Vector3 along = remaining / length;
    float fraction = 0;
    Vector3 normal;
    if (!scene_->Sweep(shape, ToBullet(at, proxy.rotation),
                       ToBullet(at + remaining, proxy.rotation), &proxy, fraction, normal)) {
      at += remaining;
      break;
    }
    // A move of 2 blocked at fraction 0.5 with skin 0.1 travels 0.9. Clamping at zero keeps a
    // solid already closer than the skin from being moved backwards.
    const float travel = std::max(0.0f, fraction * length - skin);
    at += along * travel;
    flags = flags | SideOf(normal);
    const Vector3 left = along * (length - travel);
    // Takes out the part running into the surface: (1, -1, 0) left over on a floor with normal (0,
    // 1, 0) becomes (1, 0, 0), which the next round sweeps.
    remaining = left - normal * Vector3::Dot(left, normal);
  }
  return at - proxy.position;
}

}  // namespace engine
