#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vandrel::Managers::Scene {

// The play order: indices into the level scenes or level templates. Saved as compact JSON
// under "LevelList", e.g. {"levels":[0,1,2]}.
class LevelList {
 public:
  // The compact JSON text of the order.
  std::string ToJson() const;
  // Reads the saved text; false (list unchanged) when it is not an object whose "levels"
  // member is an array of whole numbers from 0 up.
  bool FromJson(const std::string& text);

  std::vector<std::int32_t> levels;
};

}  // namespace Vandrel::Managers::Scene
