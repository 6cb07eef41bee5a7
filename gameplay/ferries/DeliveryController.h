#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/levels/KTMonoBehaviour.h"
#include "framework/services/UpgradeItemData.h"

class QueueScriptable;

// Counts delivered cars toward a target and shows the progress; reaching the target starts
// the count again, buys the delivery item's next level and brings the next car type into
// the lines.
class DeliveryController : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // Scene-load set-up: the saved count, the target, the car types unlocked so far.
  void OnSceneLoadComplete() override;
  // The debug key B: one delivery.
  void Update() override;
  // CarDelivered: one more delivery.
  void Delivered(const engine::EventArgsPtr& args);
  // The target test: restart the count and unlock the next car type.
  void CheckDeliveryStatus();
  // Hides the progress display once every car type is in the lines.
  void CloseSlider();

  engine::Handle<KT::GameMechanics::IncrementalIdle::UpgradeItemData> DeliveryData;  // the item
  int counter = 0;                                  // deliveries toward the present target
  engine::Handle<engine::Slider> deliverySlider;    // the progress bar
  engine::Handle<engine::Animator> punchIcon;       // "Punch" at each delivery
  engine::Handle<engine::Text> info;                // "Deliver ... More Cars"
  engine::Handle<QueueScriptable> queueScriptable;  // spawn pool and unlock list
  engine::Handle<engine::Image> Icon;               // the newest car type's icon

  // The deliveries needed: the item's value rounded half to even, at least 1.
  int Target() const;
  // "Deliver <color=#FF7800> " + the remaining number + "</color> More Cars".
  std::string ProgressLine() const;

 private:
  void ShowProgress();
  // Brings the car types of the reached levels into the lines; true when one was added.
  bool AddReachedCarTypes();
  // The icon of the car type added last.
  void ShowNewestCarIcon();
  void OpenNewCarPanel();
};
