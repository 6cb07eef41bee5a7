#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/ContentJson.h"
#include "engine/core/FieldInfo.h"

namespace engine {

// A set of physics layers (0..31) as bits, used by raycasts to pick what they may hit.
// Converts to and from a plain int so masks can be written either way.
struct LayerMask {
  // One bit per layer.
  int value = 0;

  // An empty mask, or a mask of these bits; reads as its bits.
  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);
  // The layer of this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view layerName);
  // The name of a layer, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a layer (the project's layer table); layers 0..31, an empty name clears it.
  static void SetLayerName(int layer, std::string name);
  // Whether the mask holds the layer's bit (the layer taken modulo 32).
  constexpr bool Contains(int layer) const {
    return (static_cast<unsigned>(value) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
  }

  // Content: a layer is authored as its number (0..31) or its name, a mask as its bits (a
  // number) or a list of layer names. An unknown name is an error at that place of the file.
  static bool ReadLayer(const ContentJson& value, int& layer, FieldReader& reader);
  static bool ReadMask(const ContentJson& value, LayerMask& mask, FieldReader& reader);
};

// LayerMask fields of registered types read through LayerMask::ReadMask.
template <>
struct FieldCodec<LayerMask> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, LayerMask& out, FieldReader& reader) {
    return LayerMask::ReadMask(value, out, reader);
  }
  static void Remap(LayerMask&, const ObjectMap&) {}
};

}  // namespace engine
