#pragma once

#include <string>
#include "engine/core/ContentJson.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// One editor-bound call (a button's click, an animation event, an event trigger entry): a
// target object, component or asset, the name of a method registered for its type, and a
// fixed argument of the kind the method takes. Authored as
//   {"target": 12, "method": "ZoomOut"}
//   {"target": 4, "method": "SetActive", "argument": false}
// where the target is a local id (an object id picks the object itself when it has the
// method - GameObject has SetActive - else its first component that has it) or the
// content path of a data asset.
struct PersistentCall {
  Handle<Object> target;
  const TypeInfo* targetType = nullptr;  // the registered type the method was found on
  std::string method;
  MethodArg argument;

  // Calls the method on the target; false when the target is gone or lacks the method.
  // A throwing method is logged.
  bool Invoke() const;

  // Reads one authored call (FieldCodec<PersistentCall>).
  static bool Read(const ContentJson& value, PersistentCall& out, FieldReader& reader);
};

template <>
struct FieldCodec<PersistentCall> {
  static constexpr bool kReferences = true;
  static bool Read(const ContentJson& value, PersistentCall& out, FieldReader& reader) {
    return PersistentCall::Read(value, out, reader);
  }
  static void Remap(PersistentCall& call, const ObjectMap& map) {
    FieldCodec<Handle<Object>>::Remap(call.target, map);
    if (auto* handle = std::get_if<Handle<Object>>(&call.argument)) {
      FieldCodec<Handle<Object>>::Remap(*handle, map);
    }
  }
};

}  // namespace engine
