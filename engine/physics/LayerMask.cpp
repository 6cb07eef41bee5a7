#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The layer table: the names every project starts with, then the game's own.
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> table;
    table[0] = "Default";
    table[1] = "TransparentFX";
    table[2] = "Ignore Raycast";
    table[3] = "Ground";
    table[4] = "Water";
    table[5] = "UI";
    // The game's own layers: deck cells, cars, the borders that stop a waiting line, ferries,
    // the strips that end a car route, and the ports' docking volumes.
    table[6] = "Grid";
    table[7] = "Car";
    table[8] = "Border";
    table[9] = "Ship";
    table[10] = "Finish";
    table[11] = "Port";
    return table;
  }();
  return names;
}

}  // namespace

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  int bits = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer >= 0) bits |= static_cast<int>(1u << layer);
  }
  return LayerMask(bits);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  if (layerName.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < 32; ++layer) {
    if (names[layer] == layerName) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return "";
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    Debug::Log("Layer " + std::to_string(layer) + " is outside 0..31; name \"" + name +
               "\" not set");
    return;
  }
  Names()[layer] = std::move(name);
}

}  // namespace engine
