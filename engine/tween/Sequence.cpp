/*
 * Builds a timeline by taking tweens over from the manager and storing them with callbacks as
 * items with start times, then plays it as a single tween. The building calls work only until the
 * sequence starts. After that the base class turns elapsed time into loops and calls Render, which
 * seeks each child to its own local time and fires the callbacks passed on the way. Children share
 * the sequence's life: one lost target drops them all, and they are killed and recycled with it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Seconds a placed tween takes on the timeline (a tween looping forever counts once).
float LengthOf(const Tween& tween) {
  // The delay is left out because Place adds it to the start: three loops of 0.5 s give 1.5.
  const int loops = tween.loops() < 0 ? 1 : tween.loops();
  return tween.duration() * static_cast<float>(loops);
}

}  // namespace

Sequence::Sequence() : Tween(kSequenceSlot) {
  ease_ = Ease::Linear;
}

// Items must not move once playback has begun, so a refused call logs and leaves the timeline as
// it was.
bool Sequence::CanChange(const char* what) const {
  if (!killed_ && !started_) return true;
  Debug::Log(std::string("Sequence.") + what + ": the sequence has started or been killed");
  return false;
}

bool Sequence::Place(Tween* tween, float start) {
  if (!CanChange("Append")) return false;
  if (!tween || !tween->IsActive() || tween->IsNested() || tween == this) {
    Debug::Log("Sequence: only a live tween that is in no sequence can be placed");
    return false;
  }
  if (tween->started_) {
    Debug::Log("Sequence: a tween that has already started cannot be placed");
    return false;
  }
  if (tween->speedBased_) {
    Debug::Log("Sequence: a speed-based tween is placed with its speed taken as its duration");
  }
  if (tween->loops() < 0) {
    Debug::Log("Sequence: a tween looping forever plays once inside a sequence");
  }
  // Ownership moves from the manager to this sequence here; all checks come before it, so a
  // refused tween stays with the manager.
  std::unique_ptr<Tween> owned = manager_->Adopt(tween);
  if (!owned) return false;
  // Marks the child as nested, which makes its own Kill and Complete refuse.
  owned->parent_ = this;
  Item item;
  // The delay becomes part of the start, since Seek does not wait for one. On an empty sequence, a
  // 1 s tween with a 0.5 s delay starts at 0.5 and makes the duration 1.5.
  item.start = std::max(0.0f, start) + owned->delay();
  duration_ = std::max(duration_, item.start + LengthOf(*owned));
  item.tween = std::move(owned);
  items_.push_back(std::move(item));
  return true;
}

Sequence* Sequence::Append(Tween* tween) {
  // Read before Place, which lengthens duration_. The start is remembered without the tween's
  // delay, so a joined tween applies only its own; a refused tween leaves the old value for Join.
  const float start = duration_;
  if (Place(tween, start)) lastAppendStart_ = start;
  return this;
}

Sequence* Sequence::Join(Tween* tween) {
  Place(tween, lastAppendStart_);
  return this;
}

Sequence* Sequence::Insert(float atPosition, Tween* tween) {
  Place(tween, atPosition);
  return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
  // lastAppendStart_ stays, so a Join after a pause still runs beside the last appended tween.
  if (CanChange("AppendInterval")) duration_ += std::max(0.0f, seconds);
  return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
  if (!CanChange("PrependInterval")) return this;
  const float shift = std::max(0.0f, seconds);
  for (Item& item : items_) item.start += shift;
  // Has to shift with the items, or a later Join would land before the tween it should accompany.
  lastAppendStart_ += shift;
  duration_ += shift;
  return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence* Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
  if (!CanChange("InsertCallback")) return this;
  Item item;
  item.callback = std::move(callback);
  item.start = std::max(0.0f, atPosition);
  // A callback beyond the end lengthens the timeline so that it can be reached.
  duration_ = std::max(duration_, item.start);
  items_.push_back(std::move(item));
  return this;
}

void Sequence::Render(float loopTime, bool backwards, bool callbacks) {
  // The sequence's ease bends the time of the whole timeline, children and callbacks alike.
  const float time = duration_ > 0 ? EasedFraction(loopTime) * duration_ : 0.0f;
  const float before = passTime_;
  const size_t count = items_.size();
  for (size_t step = 0; step < count && !killed_; ++step) {
    // Going backwards, later items are handled first, so where two tweens share a target the
    // earlier one writes last.
    Item& item = items_[backwards ? count - 1 - step : step];
    if (item.tween) {
      Tween& child = *item.tween;
      const double local = static_cast<double>(time) - item.start;
      if (local < 0 && !child.started_) continue;  // not reached yet: its start is unread
      // Only a tween whose own time moved is shown again, so one that has finished leaves
      // its value alone for the rest of the timeline.
      const double shown = std::clamp(local, 0.0, static_cast<double>(LengthOf(child)));
      if (shown == item.shown) continue;
      item.shown = shown;
      // Children are moved silently on a backwards pass.
      child.Seek(local, callbacks && !backwards);
      // A child's target is checked only once the child has started, so a loss may first show
      // after this Seek.
      if (!TargetsAlive()) {
        Drop();
        return;
      }
    } else if (callbacks && !backwards && item.start > before && item.start <= time) {
      if (!Call(item.callback)) return;
    }
  }
  passTime_ = backwards ? -1.0f : time;
}

void Sequence::OnLoopWrapped(int) {
  // Opens the next pass with callbacks at 0 due again, and lets children report completion again.
  passTime_ = -1;
  for (Item& item : items_) {
    if (item.tween) item.tween->complete_ = false;
  }
}

bool Sequence::TargetsAlive() const {
  for (const Item& item : items_) {
    if (item.tween && item.tween->started_ && !item.tween->Alive()) return false;
  }
  return true;
}

// Children are only marked, so their OnKill callbacks do not run.
void Sequence::MarkKilled() {
  Tween::MarkKilled();
  for (Item& item : items_) {
    if (item.tween) item.tween->MarkKilled();
  }
}

void Sequence::ResetForReuse() {
  for (Item& item : items_) {
    // Must come before items_.clear(), which would destroy the children instead of returning them
    // to the manager.
    if (item.tween && manager_) manager_->Recycle(std::move(item.tween));
  }
  items_.clear();
  lastAppendStart_ = 0;
  passTime_ = -1;
  Tween::ResetForReuse();
  // The base reset puts back kDefaultEase, so the linear ease has to be set after it.
  ease_ = Ease::Linear;
}

}  // namespace engine
