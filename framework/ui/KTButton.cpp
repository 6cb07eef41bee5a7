/*
 * Plays a button's click punch; completing the old punch first keeps repeated clicks from adding
 * up in scale.
 */
#include "framework/ui/KTButton.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Tweens.h"

void KTButton::Punch() {
  punchTween.Kill(true);
  punchTween = engine::Tweens::PunchScale(transform(), engine::Vector3(punch, punch, punch),
                                          duration, vibrato, 1.0f)
                   ->SetUpdate(true);
}
