#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;

// The fixed argument an editor-bound call or a delayed call hands to a method.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Handle<Object>>;

// A method callable by name on an object of a registered type.
using Method = std::function<void(Object&, const MethodArg&)>;

// Which per-frame callbacks a component type defines; the frame loop only dispatches
// to components whose type defines the call.
enum CallbackBits : unsigned {
  kCallsUpdate = 1u << 0,
  kCallsLateUpdate = 1u << 1,
  kCallsFixedUpdate = 1u << 2,
};

// What the engine knows of one class: its names, how to make and copy it, the per-frame
// calls it defines and the methods callable by name (delayed calls, button bindings).
struct TypeInfo {
  std::string name;      // short name, e.g. "LineController"
  std::string fullName;  // with namespace, e.g. "Vandrel.Managers.MainManager"
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;                 // components only
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // components only
  unsigned callbacks = 0;
  // Points the copy's references into a cloned subtree at the copies (set by the content
  // field descriptions); `map` gives the copy of an original, or the original itself.
  std::function<void(Component& copy, const std::function<Object*(Object*)>& map)> remap;
  std::map<std::string, Method, std::less<>> methods;

  // The method of this name on this type or a base, or nullptr.
  const Method* FindMethod(std::string_view method) const;
  // True when this type is `other` or derives from it through registered bases.
  bool IsA(const TypeInfo& other) const;
};

// Every type the engine has seen, by name and by full name.
class TypeRegistry {
 public:
  // The type registered under this short or full name, or nullptr.
  static const TypeInfo* Find(std::string_view name);
  // Makes `info` findable under its current names (called when names are set).
  static void Index(TypeInfo& info);
  // All registered types, for the content loader's checks.
  static std::vector<const TypeInfo*> All();
  // The readable name of a C++ type, used until a type is given its own name.
  static std::string Demangle(const std::type_info& type);
};

namespace detail {

template <class T>
unsigned CallbackMask();

template <class T>
TypeInfo* MakeTypeInfo() {
  auto* info = new TypeInfo();  // lives for the run, like the class itself
  info->name = TypeRegistry::Demangle(typeid(T));
  info->fullName = info->name;
  if constexpr (std::is_base_of_v<Component, T>) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
      info->clone = [](const Component& c) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
      };
    }
    info->callbacks = CallbackMask<T>();
  }
  return info;
}

}  // namespace detail

// The type record of T, made the first time it is asked for.
template <class T>
TypeInfo& TypeOf() {
  static TypeInfo* info = detail::MakeTypeInfo<T>();
  return *info;
}

// Registers T under its names (and optionally its registered base), so content and
// by-name calls can find it. Returns the record for adding methods.
template <class T, class Base = void>
TypeInfo& RegisterType(std::string name, std::string fullName = "") {
  TypeInfo& info = TypeOf<T>();
  info.name = std::move(name);
  info.fullName = fullName.empty() ? info.name : std::move(fullName);
  if constexpr (!std::is_void_v<Base>) info.base = &TypeOf<Base>();
  TypeRegistry::Index(info);
  return info;
}

// Adds a method callable by name to T's record: void(), or one argument of a type that
// MethodArg can hold (int, float, bool, std::string).
template <class T>
void RegisterMethod(const std::string& name, void (T::*method)()) {
  TypeOf<T>().methods[name] = [method](Object& target, const MethodArg&) {
    (static_cast<T&>(target).*method)();
  };
}

template <class T, class Arg>
void RegisterMethod(const std::string& name, void (T::*method)(Arg)) {
  using Plain = std::remove_cvref_t<Arg>;
  TypeOf<T>().methods[name] = [method](Object& target, const MethodArg& arg) {
    if (const Plain* value = std::get_if<Plain>(&arg)) {
      (static_cast<T&>(target).*method)(*value);
    } else {
      (static_cast<T&>(target).*method)(Plain{});
    }
  };
}

}  // namespace engine
