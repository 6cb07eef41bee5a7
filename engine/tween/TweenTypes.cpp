/*
 * Ties text names to the Ease enumerators in one chained registration.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace engine {

// Each string is written out by hand and matches its enumerator's spelling. A new ease needs its
// own Value line to get a name, and renaming an enumerator leaves the string as it was, so names
// already in use keep their meaning until the string itself is changed. LoopType and LinkBehaviour
// are not registered here.
void RegisterTweenTypes() {
  RegisterEnum<Ease>("Ease")
      .Value("Linear", Ease::Linear)
      .Value("InSine", Ease::InSine)
      .Value("OutSine", Ease::OutSine)
      .Value("InOutSine", Ease::InOutSine)
      .Value("InQuad", Ease::InQuad)
      .Value("OutQuad", Ease::OutQuad)
      .Value("InOutQuad", Ease::InOutQuad)
      .Value("InCubic", Ease::InCubic)
      .Value("OutCubic", Ease::OutCubic)
      .Value("InOutCubic", Ease::InOutCubic)
      .Value("InQuart", Ease::InQuart)
      .Value("OutQuart", Ease::OutQuart)
      .Value("InOutQuart", Ease::InOutQuart)
      .Value("InQuint", Ease::InQuint)
      .Value("OutQuint", Ease::OutQuint)
      .Value("InOutQuint", Ease::InOutQuint)
      .Value("InExpo", Ease::InExpo)
      .Value("OutExpo", Ease::OutExpo)
      .Value("InOutExpo", Ease::InOutExpo)
      .Value("InCirc", Ease::InCirc)
      .Value("OutCirc", Ease::OutCirc)
      .Value("InOutCirc", Ease::InOutCirc)
      .Value("InBack", Ease::InBack)
      .Value("OutBack", Ease::OutBack)
      .Value("InOutBack", Ease::InOutBack)
      .Value("InElastic", Ease::InElastic)
      .Value("OutElastic", Ease::OutElastic)
      .Value("InOutElastic", Ease::InOutElastic)
      .Value("InBounce", Ease::InBounce)
      .Value("OutBounce", Ease::OutBounce)
      .Value("InOutBounce", Ease::InOutBounce);
}

}  // namespace engine
