#pragma once

#include <functional>
#include <string>
#include "engine/core/ContentJson.h"

namespace engine {

class FieldReader;
class Object;

// Gives the copy of an object inside a cloned subtree, or the object itself when it lies
// outside the subtree (World::Clone hands one to TypeInfo::remap).
using ObjectMap = std::function<Object*(Object*)>;

// How authored JSON becomes a value of type V, and how references inside such a value are
// pointed at copies; FieldCodec.h defines it for every kind of field content may set.
template <class V, class Enable = void>
struct FieldCodec;

// One authored field of a registered type, described once by TypeBuilder::Field: content
// loading reads it, cloning re-points the references inside it.
struct FieldInfo {
  std::string name;  // the code's field name, as content spells it
  // Sets the field of `owner` (a pointer to the registered type) from a JSON value;
  // false after reporting the error through the reader.
  std::function<bool(void* owner, const ContentJson& value, FieldReader& reader)> read;
  // Re-points the references inside the field; empty for fields that hold none.
  std::function<void(void* owner, const ObjectMap& map)> remap;
};

}  // namespace engine
