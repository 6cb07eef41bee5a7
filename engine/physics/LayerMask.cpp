#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FieldReader.h"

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

// The layer of an authored name, or false after reporting the unknown name.
bool LayerByName(const ContentJson& value, int& layer, FieldReader& reader) {
  std::string name;
  if (!reader.ReadString(value, name)) return false;
  layer = LayerMask::NameToLayer(name);
  if (layer < 0) return reader.Fail("no layer is named \"" + name + "\"");
  return true;
}

}  // namespace

bool LayerMask::ReadLayer(const ContentJson& value, int& layer, FieldReader& reader) {
  if (value.is_string()) return LayerByName(value, layer, reader);
  std::int64_t number = 0;
  if (!reader.ReadInt(value, number, 0, 31)) return false;
  layer = static_cast<int>(number);
  return true;
}

bool LayerMask::ReadMask(const ContentJson& value, LayerMask& mask, FieldReader& reader) {
  if (value.is_array()) {
    int bits = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
      FieldReader::PathScope at(reader, i);
      int layer = 0;
      if (!LayerByName(value[i], layer, reader)) return false;
      bits |= static_cast<int>(1u << layer);
    }
    mask = LayerMask(bits);
    return true;
  }
  // Bits as a signed or an unsigned 32-bit number (-1 and 4294967295 are every layer).
  std::int64_t number = 0;
  if (!value.is_number())
    return reader.Fail("expected a layer mask: a number or a list of layer names");
  if (!reader.ReadInt(value, number, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::uint32_t>::max())) {
    return false;
  }
  mask = LayerMask(static_cast<int>(static_cast<std::uint32_t>(number)));
  return true;
}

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
