#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "framework/services/DeclaredPref.h"
#include "framework/services/PrefIds.h"

namespace Vandrel::Managers {

// A typed store of declared saved preferences: entries listed in a data asset, loaded
// once, cached, and written through at every set. An identifier that matches no entry is
// logged, reads the type's default and saves nothing.
class PlayerPrefsManager : public engine::Asset {
 public:
  // Becomes the store in use unless a live one exists, then loads every entry (strings,
  // reals, integers), writing each value back so every declared key is saved.
  void Initialize();

  void SetString(PrefStringID prefID, const std::string& val);
  void SetFloat(PrefFloatID prefID, float val);
  void SetInt(PrefIntID prefID, int val);
  std::string GetString(PrefStringID prefID);
  float GetFloat(PrefFloatID prefID);
  int GetInt(PrefIntID prefID);

  static engine::Handle<PlayerPrefsManager> Instance;
  std::vector<PrefStringData> StringPrefs;
  std::vector<PrefFloatData> FloatPrefs;
  std::vector<PrefIntData> IntPrefs;
};

}  // namespace Vandrel::Managers
