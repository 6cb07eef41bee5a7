#include "framework/utility/UtilityTypes.h"

#include "engine/core/TypeBuilder.h"
#include "framework/utility/KTEventTrigger.h"
#include "framework/utility/KTVector2Int.h"

namespace Vandrel {

void RegisterUtilityTypes() {
  using engine::RegisterType;
  RegisterType<Utility::KTVector2Int>("KTVector2Int", "Vandrel.Utility.KTVector2Int")
      .Field("X", &Utility::KTVector2Int::X)
      .Field("Y", &Utility::KTVector2Int::Y);
  RegisterType<Utility::KTEventTrigger, engine::Component>("KTEventTrigger",
                                                           "Vandrel.Utility.KTEventTrigger")
      .Field("myEvent", &Utility::KTEventTrigger::myEvent)
      .Method("Raise", &Utility::KTEventTrigger::Raise);
}

}  // namespace Vandrel
