#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. Tweens placed in a
// sequence stop being updated on their own: the sequence drives them, reads each one's start
// values when its place on the timeline is reached, and kills them with itself. Build the
// whole sequence before its first update; a sequence whose placed tween loses its target
// is dropped without callbacks like any other tween. Sequences ease linearly unless told.
class Sequence final : public Tween {
 public:
  Sequence();

  // Places a tween after everything so far.
  Sequence* Append(Tween* tween);
  // Places a tween at the start of the last appended one, to run alongside it.
  Sequence* Join(Tween* tween);
  // Places a tween at a time on the timeline.
  Sequence* Insert(float atPosition, Tween* tween);
  // Adds a pause after everything so far.
  Sequence* AppendInterval(float seconds);
  // Adds a pause before everything so far (shifting it later).
  Sequence* PrependInterval(float seconds);
  // Calls back when the timeline reaches its current end.
  Sequence* AppendCallback(std::function<void()> callback);
  // Calls back when the timeline reaches the given time.
  Sequence* InsertCallback(float atPosition, std::function<void()> callback);

  // How many tweens and callbacks the timeline holds.
  int itemCount() const { return static_cast<int>(items_.size()); }

 private:
  // One entry of the timeline: a tween or a callback, and where it starts.
  struct Item {
    std::unique_ptr<Tween> tween;
    std::function<void()> callback;
    float start = 0;
    double shown = -1;  // the tween's own time when it was last shown; -1 before that
  };

  // Takes the tween into the timeline at `start`; false (and a log line) when it cannot be.
  bool Place(Tween* tween, float start);
  bool CanChange(const char* what) const;
  void Render(float loopTime, bool backwards, bool callbacks) override;
  void OnLoopWrapped(int endedLoop) override;
  bool TargetsAlive() const override;
  void ResetForReuse() override;
  void MarkKilled() override;

  std::vector<Item> items_;
  float lastAppendStart_ = 0;
  float passTime_ = -1;  // the time shown last in the current pass; -1 before it begins
};

}  // namespace engine
