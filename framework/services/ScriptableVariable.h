#pragma once

#include "engine/core/Asset.h"

// A named value authored as a data asset that a remote configuration may refresh. The
// refresh does nothing in this game: every variable keeps its authored value.
class ScriptableVariable : public engine::Asset {
 public:
  // Asks the remote configuration for a new value; nothing to fetch here.
  virtual void GetFromRemote() {}
};
