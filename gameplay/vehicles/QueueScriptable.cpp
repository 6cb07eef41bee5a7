/*
 * Grows the shared spawn pool to match the delivery item's level by appending the unlock-list
 * entries below that level which the pool lacks. Calling it again at the same level adds nothing.
 */
#include "gameplay/vehicles/QueueScriptable.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

void QueueScriptable::AddCarsToList() {
  if (!DeliverCarData) {
    engine::Debug::Log("QueueScriptable: no delivery item, so no car type is added");
    return;
  }
  int level = DeliverCarData->currentLevel;
  const int listed = static_cast<int>(AddCarList.size());
  if (level > listed) {
    engine::Debug::Log("QueueScriptable: delivery level " + std::to_string(level) +
                       " is past the " + std::to_string(listed) +
                       " car types of the unlock list; adding those only");
    level = listed;
  }
  // At level 3 with entries 0 and 1 already pooled, just entry 2 is appended.
  for (int index = 0; index < level; ++index) {
    const engine::Handle<engine::Prefab>& type = AddCarList[index];
    if (!type) continue;
    if (std::find(CarTypes.begin(), CarTypes.end(), type) == CarTypes.end()) {
      CarTypes.push_back(type);
    }
  }
}
