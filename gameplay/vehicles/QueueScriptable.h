#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/scene/Prefab.h"
#include "framework/services/UpgradeItemData.h"

// The queue data ("Queue Data") shared by every line: the spawn pool of car templates, the
// capacity of one line and the car types that deliveries add, in unlock order.
class QueueScriptable : public engine::Asset {
 public:
  // Appends to the spawn pool every unlock-list entry up to the delivery item's level that
  // is not in it yet; stops at the end of the unlock list.
  void AddCarsToList();

  std::vector<engine::Handle<engine::Prefab>> CarTypes;    // the spawn pool; grows during the run
  int maxnumberofCar = 0;                                  // the most cars one line holds
  std::vector<engine::Handle<engine::Prefab>> AddCarList;  // car types deliveries add, in order
  // The delivery upgrade item; its level is the number of unlock-list entries in play.
  engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData> DeliverCarData;
};
