#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;

// The fixed argument an editor-bound call or a delayed call hands to a method.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Handle<Object>>;

// A method callable by name on an object of a registered type.
using Method = std::function<void(Object&, const MethodArg&)>;

// Which callbacks a component type defines: the frame loop only dispatches per-frame calls
// to components whose type defines them, and the pointer looks for press handlers.
enum CallbackBits : unsigned {
  kCallsUpdate = 1u << 0,
  kCallsLateUpdate = 1u << 1,
  kCallsFixedUpdate = 1u << 2,
  kCallsPointer = 1u << 3,  // OnMouseDown, OnMouseDrag or OnMouseUp
};

// What the engine knows of one class: its names, how to make and copy it, the per-frame
// calls it defines, the methods callable by name (delayed calls, button bindings) and the
// fields content may set (see TypeBuilder.h for registering them).
struct TypeInfo {
  std::string name;      // short name, e.g. "LineController"
  std::string fullName;  // with namespace, e.g. "Vandrel.Managers.MainManager"
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;                 // components only
  std::function<std::unique_ptr<Component>(const Component&)> clone;  // components only
  std::function<std::unique_ptr<Asset>()> createAsset;                // data assets only
  unsigned callbacks = 0;
  // Points the copy's references into a cloned subtree at the copies (set by the content
  // field descriptions); `map` gives the copy of an original, or the original itself.
  std::function<void(Component& copy, const std::function<Object*(Object*)>& map)> remap;
  std::map<std::string, Method, std::less<>> methods;
  // The MethodArg alternative each method takes (0: no argument), by method name.
  std::map<std::string, std::size_t, std::less<>> methodArgs;

  // Types derived from Object: the address of the T inside an object, and whether an
  // object is a T at all (a dynamic check).
  void* (*fromObject)(Object*) = nullptr;
  bool (*isInstance)(const Object*) = nullptr;
  // The authored fields declared by this type itself (bases hold their own).
  std::vector<FieldInfo> fields;
  // Checks an object of this type once its authored fields are read; a non-empty message
  // fails the content load at the object's path (set with TypeBuilder::Check).
  std::function<std::string(const void* object)> check;
  // Enumerations: member names and values, in declaration order.
  std::vector<std::pair<std::string, std::int64_t>> enumMembers;
  // Set once RegisterType or RegisterEnum has described the type.
  bool described = false;
  // Whether instances are components (attached to scene objects) or data assets.
  bool isComponent = false;
  bool isAsset = false;

  // The method of this name on this type or a base, or nullptr.
  const Method* FindMethod(std::string_view method) const;
  // The MethodArg alternative the method takes, or -1 when there is no such method.
  int FindMethodArg(std::string_view method) const;
  // The field of this name on this type or a base, or nullptr; `owner` gets the type
  // that declares it.
  const FieldInfo* FindField(std::string_view field, const TypeInfo** owner = nullptr) const;
  // True when this type is `other` or derives from it through registered bases.
  bool IsA(const TypeInfo& other) const;
  // True when the object is an instance of this type (or of a class derived from it).
  bool IsInstance(const Object* object) const { return object && isInstance && isInstance(object); }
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
  if constexpr (std::is_base_of_v<Object, T>) {
    info->fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
    info->isInstance = [](const Object* object) {
      return dynamic_cast<const T*>(object) != nullptr;
    };
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    info->isComponent = true;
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
  if constexpr (std::is_base_of_v<Asset, T>) {
    info->isAsset = true;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info->createAsset = [] { return std::unique_ptr<Asset>(new T()); };
    }
  }
  return info;
}

// The position of V among the MethodArg alternatives.
template <class V, std::size_t I = 0>
constexpr std::size_t MethodArgIndex() {
  if constexpr (I >= std::variant_size_v<MethodArg>) {
    static_assert(I < std::variant_size_v<MethodArg>,
                  "a method bound by name takes int, float, bool, std::string or Handle<Object>");
    return 0;
  } else if constexpr (std::is_same_v<V, std::variant_alternative_t<I, MethodArg>>) {
    return I;
  } else {
    return MethodArgIndex<V, I + 1>();
  }
}

}  // namespace detail

// The type record of T, made the first time it is asked for.
template <class T>
TypeInfo& TypeOf() {
  static TypeInfo* info = detail::MakeTypeInfo<T>();
  return *info;
}

// Adds a method callable by name to T's record: void(), or one argument of a type that
// MethodArg can hold (int, float, bool, std::string, Handle<Object>).
template <class T>
void RegisterMethod(const std::string& name, void (T::*method)()) {
  TypeOf<T>().methods[name] = [method](Object& target, const MethodArg&) {
    (static_cast<T&>(target).*method)();
  };
  TypeOf<T>().methodArgs[name] = 0;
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
  TypeOf<T>().methodArgs[name] = detail::MethodArgIndex<Plain>();
}

}  // namespace engine

// RegisterType and RegisterEnum, with the field descriptions content loading uses.
#include "engine/core/TypeBuilder.h"
