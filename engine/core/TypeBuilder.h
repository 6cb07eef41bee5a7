#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

// Registering a type for content, once, before the first content load:
//
//   RegisterType<LineController, KTMonoBehaviour>("LineController")
//       .Field("speed", &LineController::speed)        // float
//       .Field("side", &LineController::side)          // enum registered with RegisterEnum
//       .Field("cars", &LineController::cars)          // std::vector<Handle<LineFollower>>
//       .Field("data", &LineController::data)          // Handle<QueueScriptable> (an Asset)
//       .Method("SpawnCars", &LineController::SpawnCars);
//   RegisterType<Currency>("Currency").Field("amount", &Currency::amount);  // plain record
//   RegisterEnum<ShipSide>("ShipSide").Value("DownSide", ShipSide::DownSide)
//                                     .Value("UpSide", ShipSide::UpSide);
//
// Field names are the code's names; the second type argument names the registered base
// whose fields the type inherits. Field kinds: integers, float/double, bool, std::string,
// registered enums, Vector2/3/4, Quaternion (authored as Euler degrees), Color,
// AnimationCurve, std::vector of any kind, registered plain records, Handle<T> (objects and
// components by local id, data assets and templates by path), std::shared_ptr<T> of a
// resource type with a registered loader, and engine::CallList (editor-bound calls).
// Private fields need the registration inside the class (a static member function).
// Registering again replaces the earlier field list, so a registration function may run
// more than once. Include engine/scene/CallList.h for CallList fields, and register a loader
// (engine/scene/ResourceLoaders.h) for each resource type.
//
// Registration must happen before content naming the type loads. An engine module adds its
// registration function to the list in engine/scene/EngineTypes.cpp; the framework and the
// gameplay call theirs from their own start-up (and from their test fixtures).

namespace engine {

// Describes the content side of T: fields and methods callable by name.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}
  // The record being described.
  TypeInfo& info() const { return *info_; }
  operator TypeInfo&() const { return *info_; }

  // Adds an authored field; `member` may belong to a base class of T.
  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the field must belong to T");
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](void* owner, const ContentJson& value, FieldReader& reader) {
      return FieldCodec<V>::Read(value, static_cast<T*>(owner)->*member, reader);
    };
    if constexpr (FieldCodec<V>::kReferences) {
      field.remap = [member](void* owner, const ObjectMap& map) {
        FieldCodec<V>::Remap(static_cast<T*>(owner)->*member, map);
      };
    }
    info_->fields.push_back(std::move(field));
    return *this;
  }

  // Adds a method callable by name (delayed calls, editor-bound calls); see RegisterMethod.
  template <class M>
  TypeBuilder& Method(const std::string& name, M method) {
    RegisterMethod<T>(name, method);
    return *this;
  }

 private:
  TypeInfo* info_;
};

// Lists the members of enumeration E by name.
template <class E>
class EnumBuilder {
 public:
  explicit EnumBuilder(TypeInfo& info) : info_(&info) {}
  // Adds a member as content spells it.
  EnumBuilder& Value(std::string name, E value) {
    info_->enumMembers.emplace_back(std::move(name), static_cast<std::int64_t>(value));
    return *this;
  }

 private:
  TypeInfo* info_;
};

namespace detail {

// Re-points the references of every described field of an object's type and its bases.
inline void RemapObjectFields(const TypeInfo& type, Object& object, const ObjectMap& map) {
  for (const TypeInfo* at = &type; at; at = at->base) {
    for (const FieldInfo& field : at->fields) {
      if (field.remap) field.remap(at->fromObject(&object), map);
    }
  }
}

}  // namespace detail

// Registers T under its names (and optionally its registered base), so content and
// by-name calls can find it; returns a builder for its fields and methods.
template <class T, class Base = void>
TypeBuilder<T> RegisterType(std::string name, std::string fullName = "") {
  TypeInfo& info = TypeOf<T>();
  info.name = std::move(name);
  info.fullName = fullName.empty() ? info.name : std::move(fullName);
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
    info.base = &TypeOf<Base>();
  }
  info.fields.clear();
  info.described = true;
  if constexpr (std::is_base_of_v<Component, T>) {
    info.remap = [](Component& copy, const ObjectMap& map) {
      Object& object = static_cast<T&>(copy);
      detail::RemapObjectFields(TypeOf<T>(), object, map);
    };
  }
  TypeRegistry::Index(info);
  return TypeBuilder<T>(info);
}

// Registers enumeration E under its names; add its members with Value.
template <class E>
EnumBuilder<E> RegisterEnum(std::string name, std::string fullName = "") {
  static_assert(std::is_enum_v<E>, "RegisterEnum needs an enumeration");
  TypeInfo& info = TypeOf<E>();
  info.name = std::move(name);
  info.fullName = fullName.empty() ? info.name : std::move(fullName);
  info.enumMembers.clear();
  info.described = true;
  TypeRegistry::Index(info);
  return EnumBuilder<E>(info);
}

}  // namespace engine
