#pragma once

#include <functional>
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
//   RegisterType<CanvasGroup, Component>("CanvasGroup")
//       .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)  // through its setter
//       .Call<float>("FadeTo", [](CanvasGroup& g, float a) { g.SetAlpha(a); });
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
// State kept behind a getter and a setter is authored with Property (the value type follows
// the getter, or is given: Property<Handle<Graphic>>(...) for a setter taking a Graphic*).
// Private fields need the registration inside the class (a static member function) or in
// a registration class the type befriends.
// Registering again replaces the earlier field list, so a registration function may run
// more than once. Include engine/scene/CallList.h for CallList fields, and register a loader
// (engine/scene/ResourceLoaders.h) for each resource type.
//
// Registration must happen before content naming the type loads. Each folder registers its
// own classes in its <Folder>Types.cpp (engine/physics/PhysicsTypes.cpp registers the
// colliders); each layer's root calls its folders' files (engine/EngineTypes.cpp,
// framework/FrameworkTypes.cpp, gameplay/GameplayTypes.cpp), and RegisterGameTypes
// (gameplay/GameTypes.h) calls the three roots for the program and the tests.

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

  // Adds an authored field kept behind a getter and a setter (member functions of T or a
  // base, or callables taking a T&): loading calls the setter with the value read, cloning
  // reads the value, re-points it and sets it again. V is the getter's value type unless
  // given; a Handle<X> value reaches a setter that takes an X* as the pointer.
  template <class V = void, class G, class S>
  TypeBuilder& Property(std::string name, G getter, S setter) {
    using Value = std::conditional_t<std::is_void_v<V>,
                                     std::remove_cvref_t<std::invoke_result_t<G, const T&>>, V>;
    FieldInfo field;
    field.name = std::move(name);
    field.read = [getter, setter](void* owner, const ContentJson& value, FieldReader& reader) {
      T& object = *static_cast<T*>(owner);
      Value read = Value(std::invoke(getter, std::as_const(object)));
      if (!FieldCodec<Value>::Read(value, read, reader)) return false;
      SetThrough(setter, object, read);
      return true;
    };
    if constexpr (FieldCodec<Value>::kReferences) {
      field.remap = [getter, setter](void* owner, const ObjectMap& map) {
        T& object = *static_cast<T*>(owner);
        Value value = Value(std::invoke(getter, std::as_const(object)));
        FieldCodec<Value>::Remap(value, map);
        SetThrough(setter, object, value);
      };
    }
    info_->fields.push_back(std::move(field));
    return *this;
  }

  // Refuses authored values that cannot work: `check` returns "" when the object is fine,
  // else the reason, which fails the load with the file and the object's path.
  TypeBuilder& Check(std::function<std::string(const T&)> check) {
    info_->check = [check](const void* object) { return check(*static_cast<const T*>(object)); };
    return *this;
  }

  // Adds a method callable by name (delayed calls, editor-bound calls); see RegisterMethod.
  template <class M>
  TypeBuilder& Method(const std::string& name, M method) {
    RegisterMethod<T>(name, method);
    return *this;
  }

  // Adds a method callable by name that runs `call(object)`, or `call(object, argument)` with
  // an argument of type Arg (int, float, bool, std::string or Handle<Object>): for methods
  // whose own signature a by-name call cannot carry (std::string_view, extra arguments).
  template <class Arg = void, class F>
  TypeBuilder& Call(const std::string& name, F call) {
    if constexpr (std::is_void_v<Arg>) {
      info_->methods[name] = [call](Object& target, const MethodArg&) {
        call(static_cast<T&>(target));
      };
      info_->methodArgs[name] = 0;
    } else {
      info_->methods[name] = [call](Object& target, const MethodArg& arg) {
        const Arg* value = std::get_if<Arg>(&arg);
        call(static_cast<T&>(target), value ? *value : Arg{});
      };
      info_->methodArgs[name] = detail::MethodArgIndex<Arg>();
    }
    return *this;
  }

 private:
  // Hands a value to a setter, as the pointer when the value is a handle and the setter
  // takes a pointer.
  template <class S, class Value>
  static void SetThrough(S& setter, T& object, Value& value) {
    if constexpr (std::is_invocable_v<S&, T&, Value&>) {
      std::invoke(setter, object, value);
    } else {
      std::invoke(setter, object, value.get());
    }
  }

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
  info.check = nullptr;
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
