#pragma once

#include "engine/core/Asset.h"
#include "framework/core/ControllerType.h"

// Game-wide settings authored as a data asset.
class EditorGameSettings : public engine::Asset {
 public:
  Vandrel::Managers::ControllerType controllerType = Vandrel::Managers::ControllerType::None;
  bool startFromGameScene = false;   // read by nothing
  bool ActivateDebugger = false;     // read by nothing
  float failPanelAppearTime = 0;     // seconds before the fail panel shows
  float successPanelAppearTime = 0;  // seconds before the success panel shows
};
