#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/services/PoolID.h"

namespace Vandrel::Managers {
class PoolingManager;
}

namespace Vandrel::Managers::Pool {

// Sits on the root of every pooled object: knows the object's pool, hands the object back
// when it is deactivated (if its pool takes objects back that way), and tells the pool when
// the object is moved under a parent other than the pool's parent, so the next level end can
// collect it. A fresh template instance belongs to no pool until a pool takes it in.
class PoolElement : public engine::Component {
 public:
  // The pool the object belongs to.
  PoolID PoolId() const { return poolId; }
  void SetPoolId(PoolID id) { poolId = id; }
  // Whether the object goes back to its queue when it is deactivated.
  bool goesBackOnDisable() const { return goBackOnDisable; }
  // The pool that made the object, or nullptr before one took it in.
  PoolingManager* pool() const { return pool_.get(); }

  // Deactivated: goes back to the queue unless the program is quitting. An object switched
  // off through an ancestor is switched off itself too, so it stays inactive while queued.
  void OnDisable() override;
  // From now on deactivations (the shutdown's) no longer return the object.
  void OnApplicationQuit() override;
  // Moved: a parent other than the pool's parent is recorded for the next level end.
  void OnTransformParentChanged() override;

  // Hands the object back to its pool's queue.
  void GoBackToPool();
  // Deactivates the object, which hands it back; for animation events that end an effect.
  void Deactivator();
  // Sets both fields at once (the pool sets them itself when it takes an object in).
  void Initialize(bool gBackOnDisable, PoolID id);

 private:
  friend class Vandrel::Managers::PoolingManager;
  // The pool takes the object in.
  void Join(PoolingManager* owner, PoolID id, bool backOnDisable);

  PoolID poolId = PoolID::Currency;
  bool goBackOnDisable = false;
  bool isApplicationQuitting = false;
  engine::Handle<PoolingManager> pool_;
};

}  // namespace Vandrel::Managers::Pool
