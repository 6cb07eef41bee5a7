#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>
#include "engine/core/ContentJson.h"

namespace engine {

class Object;
struct Color;
struct Keyframe;
struct Quaternion;
struct TypeInfo;

// Reads authored JSON values into fields and keeps the JSON path it is at, so the first
// error names the file and the place inside it, e.g.
//   content/scenes/X.scene.json: /objects/3/components/1/fields/speed: expected a number
// The content loader derives from it to resolve references to objects, assets and resources;
// the base refuses them. Codecs (FieldCodec.h) call the Read functions; the reader stops at
// the first error and keeps that one message.
class FieldReader {
 public:
  // One step of a JSON path: a member name (pointing into the document or a literal) or an
  // element index.
  struct Step {
    std::string_view key;
    std::size_t index;
    bool isIndex;
  };
  // A place in the file, saved to read there later (Here, Resume).
  using Place = std::vector<Step>;

  // Steps the reader into a member or an element for the lifetime of this object.
  class PathScope {
   public:
    PathScope(FieldReader& reader, std::string_view key) : reader_(reader) { reader.Enter(key); }
    PathScope(FieldReader& reader, std::size_t index) : reader_(reader) { reader.Enter(index); }
    ~PathScope() { reader_.Leave(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

   private:
    FieldReader& reader_;
  };

  // `file` is the file as messages name it, e.g. "content/scenes/X.scene.json".
  explicit FieldReader(std::string file);
  virtual ~FieldReader();
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // The file as messages name it.
  const std::string& file() const { return file_; }
  // The first error in full ("file: /json/path: message"), or "" while all went well.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }
  // Records an error at the current place (only the first one is kept); returns false.
  bool Fail(std::string_view message);
  // Records an error that a file referenced from here reported (a template, a data asset),
  // adding where it was referenced; returns false.
  bool FailFrom(std::string_view nestedError);

  // The JSON pointer of the current place, e.g. "/objects/3/components/1"; "" at the top.
  std::string Pointer() const;
  // The current place, and going back to a saved one (fields are applied after the objects
  // are built). A place holds views of the document's member names: it lives no longer than
  // the document.
  Place Here() const { return steps_; }
  void Resume(const Place& place) { steps_ = place; }
  // Steps into a member or an element and back out (PathScope does both).
  void Enter(std::string_view key);
  void Enter(std::size_t index);
  void Leave();

  // An integer within [min, max] (a real with no fraction counts).
  bool ReadInt(const ContentJson& value, std::int64_t& out, std::int64_t min, std::int64_t max);
  // A number; the strings "Infinity", "-Infinity" and "NaN" stand for those values.
  bool ReadReal(const ContentJson& value, double& out);
  // true or false.
  bool ReadBool(const ContentJson& value, bool& out);
  // A string.
  bool ReadString(const ContentJson& value, std::string& out);
  // An array of exactly `count` numbers (Vector2, Vector3, Vector4).
  bool ReadFloats(const ContentJson& value, float* out, int count);
  // Euler degrees [x, y, z] (z, then x, then y) or a raw quaternion [x, y, z, w].
  bool ReadQuaternion(const ContentJson& value, Quaternion& out);
  // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels in 0..1.
  bool ReadColor(const ContentJson& value, Color& out);
  // Curve keys: each [time, value], [time, value, inTangent, outTangent] or an object with
  // those members.
  bool ReadKeys(const ContentJson& value, std::vector<Keyframe>& out);
  // An enumeration member by its name (RegisterEnum).
  bool ReadEnum(const ContentJson& value, const TypeInfo& type, std::int64_t& out);
  // An array: `resize` is told the length, then `item` reads each element.
  bool ReadList(const ContentJson& value, const std::function<void(std::size_t)>& resize,
                const std::function<bool(std::size_t, const ContentJson&)>& item);
  // A plain record registered with RegisterType: an object of some of its fields (those not
  // given keep their values).
  bool ReadRecord(const ContentJson& value, const TypeInfo& type, void* record);
  // The fields of a component or data asset of registered type `type`, its bases included.
  bool ReadFields(const ContentJson& value, const TypeInfo& type, Object& target);

  // A reference to an object, component or asset of type `want`; null reads as none.
  virtual bool ReadReference(const ContentJson& value, const TypeInfo& want, Object*& out);
  // A resource of C++ type `type` (sprite, mesh, audio clip) by content path; null reads as
  // none.
  virtual bool ReadResource(const ContentJson& value, const std::type_info& type,
                            std::shared_ptr<void>& out);
  // The registered type of an object this reader handed out, or nullptr.
  virtual const TypeInfo* TypeOfObject(const Object* object) const;

 private:
  std::string file_;
  std::vector<Step> steps_;
  std::string error_;
};

}  // namespace engine
