#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameHook.h"
#include "engine/core/Handle.h"
#include "engine/core/WorldService.h"

namespace engine {

class Animator;
class World;

// The animators of one world: advances every enabled one once a frame, in the frame's tween
// phase after the tweens (so a property both tweened and animated shows the animation), on
// the clock each animator follows. A resting animator keeps its place in the list but is
// stepped over without being touched until it wakes; the list keeps the order in which the
// animators were enabled.
class AnimatorSystem : public WorldService {
 public:
  explicit AnimatorSystem(World& world);

  // Puts an enabled animator on the list (Animator::OnEnable does).
  void Add(Animator* animator);
  // The animator at `slot` is stepped again from the next pass over its place.
  void Wake(int slot);
  // One frame of every listed animator that is not resting; disabled or destroyed ones
  // leave the list.
  void Update();
  // Animators on the list, resting ones included.
  int count() const { return static_cast<int>(entries_.size()) - gone_; }
  // Animators on the list that are resting.
  int restingCount() const;

 private:
  enum class Slot : std::uint8_t { Awake, Resting, Gone };
  struct Entry {
    Handle<Animator> animator;
    Slot slot = Slot::Awake;
  };
  // Drops the entry at `index` from the list (its place stays as a gap).
  void Drop(size_t index);
  // Closes the gaps once they are many, keeping the order, and renumbers the places.
  void Compact();

  World& world_;
  FrameHook hook_;
  std::vector<Entry> entries_;
  int gone_ = 0;  // gaps in entries_
};

}  // namespace engine
