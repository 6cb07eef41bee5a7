/*
 * Turns an authored JSON call into a target, a method name and a typed argument, and later runs
 * it. Read resolves the target reference first, then searches it for the method, and only then
 * reads the argument, because the method decides the argument's kind. Invoke looks the method up
 * again by name on the type that Read stored, so target and targetType must stay a matching pair.
 */
#include "engine/scene/PersistentCall.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using json = ContentJson;
using PathScope = FieldReader::PathScope;

// The object or component of `found` that has the method, and the type it has it on.
bool FindTarget(Object*& found, const TypeInfo*& type, const std::string& method,
                FieldReader& reader) {
  // A method of GameObject wins over one of the same name on a component, and among components the
  // first in order wins. When a component matches, found is moved from the object to it, so target
  // and type agree.
  if (auto* object = dynamic_cast<GameObject*>(found)) {
    if (TypeOf<GameObject>().FindMethod(method)) {
      type = &TypeOf<GameObject>();
      return true;
    }
    for (const auto& component : object->components()) {
      if (!component->type().FindMethod(method)) continue;
      found = component.get();
      type = &component->type();
      return true;
    }
    return reader.Fail("no method " + method + " on object \"" + object->name() +
                       "\" or its components");
  }
  type = reader.TypeOfObject(found);
  if (type && type->FindMethod(method)) return true;
  return reader.Fail("no method " + method + " on " + (type ? type->name : "this target"));
}

// The fixed argument in the kind the method takes (MethodArg alternative `kind`).
bool ReadArgument(const json* value, std::size_t kind, const std::string& method, MethodArg& out,
                  FieldReader& reader) {
  // Without an authored argument the method gets the zero value of its kind. The literal's type
  // picks the alternative, so 0.0f must not become 0: a float method would then be handed an int.
  if (!value) {
    switch (kind) {
      case 1:
        out = 0;
        break;
      case 2:
        out = 0.0f;
        break;
      case 3:
        out = false;
        break;
      case 4:
        out = std::string();
        break;
      case 5:
        out = Handle<Object>();
        break;
      default:
        out = std::monostate{};
        break;
    }
    return true;
  }
  switch (kind) {
    case 1: {
      std::int64_t number = 0;
      // ReadInt is given the limits of int, so the cast below keeps an accepted number exact.
      if (!reader.ReadInt(*value, number, std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::max())) {
        return false;
      }
      out = static_cast<int>(number);
      return true;
    }
    case 2: {
      double number = 0;
      if (!reader.ReadReal(*value, number)) return false;
      out = static_cast<float>(number);
      return true;
    }
    case 3: {
      bool flag = false;
      if (!reader.ReadBool(*value, flag)) return false;
      out = flag;
      return true;
    }
    case 4: {
      std::string text;
      if (!reader.ReadString(*value, text)) return false;
      out = std::move(text);
      return true;
    }
    case 5: {
      Object* object = nullptr;
      if (!reader.ReadReference(*value, TypeOf<Object>(), object)) return false;
      out = Handle<Object>(object);
      return true;
    }
    // Even an authored null lands here, since only a missing key gives a null pointer.
    default:
      return reader.Fail(method + " takes no argument");
  }
}

}  // namespace

bool PersistentCall::Invoke() const {
  Object* object = target.get();
  if (!object || !targetType) return false;
  const Method* call = targetType->FindMethod(method);
  if (!call) return false;
  // The component is null when the target is a GameObject or an asset. The result is true once the
  // method was found, even if it threw.
  World::SafeCall(method.c_str(), dynamic_cast<const Component*>(object),
                  [&] { (*call)(*object, argument); });
  return true;
}

bool PersistentCall::Read(const json& value, PersistentCall& out, FieldReader& reader) {
  if (!value.is_object())
    return reader.Fail("expected a call {\"target\", \"method\", \"argument\"}");
  for (const auto& [key, member] : value.items()) {
    if (key == "target" || key == "method" || key == "argument") continue;
    PathScope at(reader, key);
    return reader.Fail("unknown key \"" + key + "\" of a call");
  }
  // Fills a local call, so out stays untouched when a later step fails.
  PersistentCall call;
  Object* found = nullptr;
  {
    PathScope at(reader, "target");
    auto target = value.find("target");
    if (target == value.end() || target->is_null())
      return reader.Fail("missing: the call's target");
    if (!reader.ReadReference(*target, TypeOf<Object>(), found)) return false;
  }
  {
    PathScope at(reader, "method");
    auto method = value.find("method");
    if (method == value.end()) return reader.Fail("missing: the method to call");
    if (!reader.ReadString(*method, call.method)) return false;
    if (!FindTarget(found, call.targetType, call.method, reader)) return false;
  }
  auto argument = value.find("argument");
  PathScope at(reader, "argument");
  // A negative result becomes kind 0, the empty argument, and an authored argument then fails.
  int kind = call.targetType->FindMethodArg(call.method);
  if (!ReadArgument(argument == value.end() ? nullptr : &*argument,
                    kind < 0 ? 0 : static_cast<std::size_t>(kind), call.method, call.argument,
                    reader)) {
    return false;
  }
  // Set last because FindTarget may have replaced the object by one of its components.
  call.target = found;
  out = std::move(call);
  return true;
}

}  // namespace engine
