#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/FieldInfo.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

// The kinds of value an authored field may hold. Each FieldCodec<V> has
//   static bool Read(const ContentJson&, V&, FieldReader&);   set V from content
//   static constexpr bool kReferences;                            V can point at objects
//   static void Remap(V&, const ObjectMap&);                      re-point them in a clone
// A value type of another module (CallList, a render handle) adds its own specialisation
// next to its declaration.

namespace engine {

// Plain records (Currency, PoolObject, ...): a struct registered with RegisterType<R>(name)
// and its fields; authored as an object of those fields.
template <class V, class Enable>
struct FieldCodec {
  static_assert(std::is_class_v<V>,
                "no content codec for this field type; use Handle<T> for references to objects");
  static constexpr bool kReferences = true;
  static bool Read(const ContentJson& value, V& out, FieldReader& reader) {
    return reader.ReadRecord(value, TypeOf<V>(), &out);
  }
  static void Remap(V& value, const ObjectMap& map) {
    for (const FieldInfo& field : TypeOf<V>().fields) {
      if (field.remap) field.remap(&value, map);
    }
  }
};

// Whole numbers of any width, range-checked.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, V& out, FieldReader& reader) {
    constexpr bool kWide = std::is_unsigned_v<V> && sizeof(V) >= sizeof(std::int64_t);
    constexpr std::int64_t kMax = kWide ? std::numeric_limits<std::int64_t>::max()
                                        : static_cast<std::int64_t>(std::numeric_limits<V>::max());
    std::int64_t read = 0;
    if (!reader.ReadInt(value, read, static_cast<std::int64_t>(std::numeric_limits<V>::min()),
                        kMax)) {
      return false;
    }
    out = static_cast<V>(read);
    return true;
  }
  static void Remap(V&, const ObjectMap&) {}
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, V& out, FieldReader& reader) {
    double read = 0;
    if (!reader.ReadReal(value, read)) return false;
    out = static_cast<V>(read);
    return true;
  }
  static void Remap(V&, const ObjectMap&) {}
};

template <>
struct FieldCodec<bool> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, bool& out, FieldReader& reader) {
    return reader.ReadBool(value, out);
  }
  static void Remap(bool&, const ObjectMap&) {}
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, std::string& out, FieldReader& reader) {
    return reader.ReadString(value, out);
  }
  static void Remap(std::string&, const ObjectMap&) {}
};

// Enumerations registered with RegisterEnum<E>(name).Value(...): authored by member name.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, V& out, FieldReader& reader) {
    std::int64_t read = 0;
    if (!reader.ReadEnum(value, TypeOf<V>(), read)) return false;
    out = static_cast<V>(read);
    return true;
  }
  static void Remap(V&, const ObjectMap&) {}
};

// Vectors and colours: arrays of numbers (colours also "#RRGGBB[AA]").
template <>
struct FieldCodec<Vector2> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, Vector2& out, FieldReader& reader) {
    float v[2];
    if (!reader.ReadFloats(value, v, 2)) return false;
    out = Vector2(v[0], v[1]);
    return true;
  }
  static void Remap(Vector2&, const ObjectMap&) {}
};

template <>
struct FieldCodec<Vector3> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, Vector3& out, FieldReader& reader) {
    float v[3];
    if (!reader.ReadFloats(value, v, 3)) return false;
    out = Vector3(v[0], v[1], v[2]);
    return true;
  }
  static void Remap(Vector3&, const ObjectMap&) {}
};

template <>
struct FieldCodec<Vector4> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, Vector4& out, FieldReader& reader) {
    float v[4];
    if (!reader.ReadFloats(value, v, 4)) return false;
    out = Vector4(v[0], v[1], v[2], v[3]);
    return true;
  }
  static void Remap(Vector4&, const ObjectMap&) {}
};

template <>
struct FieldCodec<Quaternion> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, Quaternion& out, FieldReader& reader) {
    return reader.ReadQuaternion(value, out);
  }
  static void Remap(Quaternion&, const ObjectMap&) {}
};

template <>
struct FieldCodec<Color> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, Color& out, FieldReader& reader) {
    return reader.ReadColor(value, out);
  }
  static void Remap(Color&, const ObjectMap&) {}
};

template <>
struct FieldCodec<AnimationCurve> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, AnimationCurve& out, FieldReader& reader) {
    std::vector<Keyframe> keys;
    if (!reader.ReadKeys(value, keys)) return false;
    out.SetKeys(std::move(keys));
    return true;
  }
  static void Remap(AnimationCurve&, const ObjectMap&) {}
};

// Lists of any field kind: JSON arrays.
template <class V>
struct FieldCodec<std::vector<V>> {
  static constexpr bool kReferences = FieldCodec<V>::kReferences;
  static bool Read(const ContentJson& value, std::vector<V>& out, FieldReader& reader) {
    std::vector<V> read;
    bool ok = reader.ReadList(
        value, [&read](std::size_t count) { read.resize(count); },
        [&read, &reader](std::size_t i, const ContentJson& item) {
          V element{};
          if (!FieldCodec<V>::Read(item, element, reader)) return false;
          read[i] = std::move(element);
          return true;
        });
    if (ok) out = std::move(read);
    return ok;
  }
  static void Remap(std::vector<V>& values, const ObjectMap& map) {
    if constexpr (FieldCodec<V>::kReferences && !std::is_same_v<V, bool>) {
      for (V& value : values) FieldCodec<V>::Remap(value, map);
    }
  }
};

// Weak references: to scene objects and components by the file's local id, to data assets
// and templates (Handle<Prefab>) by content path; null is none.
template <class T>
struct FieldCodec<Handle<T>> {
  static constexpr bool kReferences = true;
  static bool Read(const ContentJson& value, Handle<T>& out, FieldReader& reader) {
    Object* found = nullptr;
    if (!reader.ReadReference(value, TypeOf<T>(), found)) return false;
    out = found ? static_cast<T*>(found) : nullptr;
    return true;
  }
  static void Remap(Handle<T>& handle, const ObjectMap& map) {
    T* original = handle.get();
    if (!original) return;
    Object* copy = map(original);
    if (copy != original) handle = static_cast<T*>(copy);
  }
};

// Shared resources (sprites, materials, meshes, audio clips) by content path, made by the
// loader registered for T (ResourceLoaders); null is none.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static constexpr bool kReferences = false;
  static bool Read(const ContentJson& value, std::shared_ptr<T>& out, FieldReader& reader) {
    std::shared_ptr<void> loaded;
    if (!reader.ReadResource(value, typeid(T), loaded)) return false;
    out = std::static_pointer_cast<T>(loaded);
    return true;
  }
  static void Remap(std::shared_ptr<T>&, const ObjectMap&) {}
};

}  // namespace engine
