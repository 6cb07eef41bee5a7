/*
 * Turns parsed JSON into typed values and keeps the first error together with its place. Readers
 * push a step for each member or element they descend into, and Fail turns the current steps into
 * a JSON pointer, so it has to run while those steps are still in place. A failing reader returns
 * false at once and its callers pass that on. Records and objects are filled member by member, so
 * a failure can leave them partly set.
 */
#include "engine/core/FieldReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Keyframe.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

using json = ContentJson;

// A JSON pointer token: '~' and '/' inside a key are written "~0" and "~1".
void AppendToken(std::string& pointer, std::string_view key) {
  // Each character is mapped once, so the '~' of an escape is not escaped again: the key a/b~c
  // becomes /a~1b~0c.
  pointer += '/';
  for (char c : key) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string MemberList(const TypeInfo& type) {
  std::string list;
  for (const auto& [name, value] : type.enumMembers) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

}  // namespace

FieldReader::FieldReader(std::string file) : file_(std::move(file)) {}

FieldReader::~FieldReader() = default;

bool FieldReader::Fail(std::string_view message) {
  // The first error wins, so a caller that fails again on the way out cannot hide the innermost
  // cause. The result is false in either case, which lets readers write return Fail(...).
  if (!error_.empty()) return false;
  std::string pointer = Pointer();
  error_ =
      file_ + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + std::string(message);
  return false;
}

bool FieldReader::FailFrom(std::string_view nestedError) {
  if (!error_.empty()) return false;
  std::string pointer = Pointer();
  error_ = std::string(nestedError) + " (from " + file_ + ": " +
           (pointer.empty() ? std::string("/") : pointer) + ")";
  return false;
}

std::string FieldReader::Pointer() const {
  // Steps "items", 2, "name" give /items/2/name; no steps give an empty string, which the error
  // texts show as "/".
  std::string pointer;
  for (const Step& step : steps_) {
    if (step.isIndex) {
      pointer += '/';
      pointer += std::to_string(step.index);
    } else {
      AppendToken(pointer, step.key);
    }
  }
  return pointer;
}

void FieldReader::Enter(std::string_view key) {
  steps_.push_back(Step{key, 0, false});
}

void FieldReader::Enter(std::size_t index) {
  steps_.push_back(Step{{}, index, true});
}

void FieldReader::Leave() {
  if (!steps_.empty()) steps_.pop_back();
}

bool FieldReader::ReadInt(const json& value, std::int64_t& out, std::int64_t min,
                          std::int64_t max) {
  std::int64_t read = 0;
  if (value.is_number_integer()) {
    // Checked before the signed conversion below, which could turn 9223372036854775808 into a
    // negative number that passes the range test. The message uses dump() because the value does
    // not fit an int64.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Fail(value.dump() + " is out of range " + std::to_string(min) + ".." +
                  std::to_string(max));
    }
    read = value.get<std::int64_t>();
  } else if (value.is_number_float()) {
    double real = value.get<double>();
    // Accepts 3.0 as 3 and refuses 3.5. The bound lies just under 2^53, below which doubles hold
    // every whole number exactly, and it keeps the cast within int64. NaN fails the first test and
    // infinity the second.
    if (real != std::floor(real) || std::fabs(real) > 9.0e15) return Fail("expected an integer");
    read = static_cast<std::int64_t>(real);
  } else {
    return Fail("expected an integer");
  }
  // The integer codec passes its field type's limits, so 300 for an 8-bit unsigned field fails
  // here instead of being cut down by the codec's cast.
  if (read < min || read > max) {
    return Fail(std::to_string(read) + " is out of range " + std::to_string(min) + ".." +
                std::to_string(max));
  }
  out = read;
  return true;
}

bool FieldReader::ReadReal(const json& value, double& out) {
  if (value.is_number()) {
    out = value.get<double>();
    return true;
  }
  // JSON numbers cannot express these three values, so exact spellings stand for them; any other
  // string, "1.5" included, is an error.
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "Infinity") {
      out = std::numeric_limits<double>::infinity();
      return true;
    }
    if (text == "-Infinity") {
      out = -std::numeric_limits<double>::infinity();
      return true;
    }
    if (text == "NaN") {
      out = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
  }
  return Fail("expected a number");
}

bool FieldReader::ReadBool(const json& value, bool& out) {
  if (!value.is_boolean()) return Fail("expected true or false");
  out = value.get<bool>();
  return true;
}

bool FieldReader::ReadString(const json& value, std::string& out) {
  if (!value.is_string()) return Fail("expected a string");
  out = value.get_ref<const std::string&>();
  return true;
}

bool FieldReader::ReadFloats(const json& value, float* out, int count) {
  const std::string expected = "expected an array of " + std::to_string(count) + " numbers";
  if (!value.is_array() || value.size() != static_cast<std::size_t>(count)) return Fail(expected);
  // Components before a bad one are already written to out, so callers read into a local array and
  // build their value only after success.
  for (int i = 0; i < count; ++i) {
    PathScope at(*this, static_cast<std::size_t>(i));
    double component = 0;
    if (!ReadReal(value[i], component)) return false;
    out[i] = static_cast<float>(component);
  }
  return true;
}

bool FieldReader::ReadQuaternion(const json& value, Quaternion& out) {
  if (value.is_array() && value.size() == 3) {
    float euler[3];
    if (!ReadFloats(value, euler, 3)) return false;
    out = Quaternion::Euler(euler[0], euler[1], euler[2]);
    return true;
  }
  if (value.is_array() && value.size() == 4) {
    float raw[4];
    if (!ReadFloats(value, raw, 4)) return false;
    // Scaled to unit length, so authored components need not be exact: [0, 0, 0, 2] becomes [0, 0,
    // 0, 1].
    out = Quaternion(raw[0], raw[1], raw[2], raw[3]).normalized();
    return true;
  }
  return Fail("expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
}

bool FieldReader::ReadColor(const json& value, Color& out) {
  const char* expected = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // FromHex also takes digits without '#', so the mark is demanded here: "#FF0000" is red,
    // "FF0000" is an error.
    if (text.empty() || text[0] != '#' || !Color::FromHex(text, out)) return Fail(expected);
    return true;
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // The preset 1 gives a three-number array full alpha. Channels are not clamped.
    float channels[4] = {0, 0, 0, 1};
    if (!ReadFloats(value, channels, static_cast<int>(value.size()))) return false;
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
  }
  return Fail(expected);
}

bool FieldReader::ReadKeys(const json& value, std::vector<Keyframe>& out) {
  if (!value.is_array()) return Fail("expected an array of curve keys");
  // Filled aside and moved to out after the last key, so a bad key leaves the caller's list as it
  // was.
  std::vector<Keyframe> keys(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    PathScope at(*this, i);
    const json& key = value[i];
    // Parts that a key leaves out stay 0, so [1, 5] has time 1, value 5 and both tangents 0.
    float parts[4] = {0, 0, 0, 0};
    if (key.is_array() && (key.size() == 2 || key.size() == 4)) {
      if (!ReadFloats(key, parts, static_cast<int>(key.size()))) return false;
    } else if (key.is_object()) {
      static const char* const kNames[4] = {"time", "value", "inTangent", "outTangent"};
      for (const auto& [name, part] : key.items()) {
        PathScope member(*this, name);
        // The slot follows the order of Keyframe's arguments: "inTangent" stops at 2, and an
        // unknown name runs on to 4.
        int slot = 0;
        while (slot < 4 && name != kNames[slot]) ++slot;
        if (slot == 4) return Fail("unknown key member " + Quoted(name));
        double number = 0;
        if (!ReadReal(part, number)) return false;
        parts[slot] = static_cast<float>(number);
      }
    } else {
      return Fail("expected a key [time, value] or [time, value, inTangent, outTangent]");
    }
    keys[i] = Keyframe(parts[0], parts[1], parts[2], parts[3]);
  }
  out = std::move(keys);
  return true;
}

bool FieldReader::ReadEnum(const json& value, const TypeInfo& type, std::int64_t& out) {
  if (type.enumMembers.empty()) return Fail(type.name + " has no registered members");
  if (!value.is_string()) return Fail("expected a member name of " + type.name);
  const std::string& name = value.get_ref<const std::string&>();
  for (const auto& [member, number] : type.enumMembers) {
    if (member != name) continue;
    out = number;
    return true;
  }
  return Fail("unknown member " + Quoted(name) + " of " + type.name + " (" + MemberList(type) +
              ")");
}

bool FieldReader::ReadList(const json& value, const std::function<void(std::size_t)>& resize,
                           const std::function<bool(std::size_t, const json&)>& item) {
  if (!value.is_array()) return Fail("expected an array");
  // Sized before the first item so that the callback can store by index; an empty array resizes to
  // 0 and succeeds.
  resize(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    PathScope at(*this, i);
    if (!item(i, value[i])) return false;
  }
  return true;
}

bool FieldReader::ReadRecord(const json& value, const TypeInfo& type, void* record) {
  if (!type.described) return Fail(type.name + " is not a registered record type");
  if (!value.is_object()) return Fail("expected an object of " + type.name + " fields");
  // Fields absent from the JSON keep the value the record already had.
  for (const auto& [name, member] : value.items()) {
    PathScope at(*this, name);
    const FieldInfo* field = type.FindField(name);
    if (!field) return Fail("unknown field " + Quoted(name) + " of " + type.name);
    if (!field->read(record, member, *this)) return false;
  }
  return true;
}

bool FieldReader::ReadFields(const json& value, const TypeInfo& type, Object& target) {
  if (!value.is_object()) return Fail("expected an object of " + type.name + " fields");
  for (const auto& [name, member] : value.items()) {
    PathScope at(*this, name);
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = type.FindField(name, &owner);
    if (!field) return Fail("unknown field " + Quoted(name) + " of " + type.name);
    // The field may be declared by a base class, so the target is first converted to that owner's
    // type, which read expects behind its void pointer.
    if (!field->read(owner->fromObject(&target), member, *this)) return false;
  }
  // Checks run once all fields are set, so they can compare several of them. They go from the most
  // derived type to its bases and stop at the first problem, which is reported at the object
  // itself, not at a field.
  for (const TypeInfo* at = &type; at; at = at->base) {
    if (!at->check) continue;
    std::string problem = at->check(at->fromObject(&target));
    if (!problem.empty()) return Fail(problem);
  }
  return true;
}

bool FieldReader::ReadReference(const json& value, const TypeInfo& want, Object*& out) {
  if (value.is_null()) {
    out = nullptr;
    return true;
  }
  // Only null can be read without a way to look objects up; other values are reported, not quietly
  // turned into null.
  return Fail("references to " + want.name + " cannot be read here");
}

bool FieldReader::ReadResource(const json& value, const std::type_info& type,
                               std::shared_ptr<void>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  return Fail("resources cannot be read here");
}

const TypeInfo* FieldReader::TypeOfObject(const Object* object) const {
  return nullptr;
}

}  // namespace engine
