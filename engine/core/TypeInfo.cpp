/*
 * Keeps type records findable by name and answers questions about a type by walking its base
 * chain. Index enters a record under both its names in one shared map, which Find and All read.
 * The member lookups start at the given record and follow base to null, so a derived type's entry
 * hides a base's.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string, TypeInfo*>& ByName() {
  static std::unordered_map<std::string, TypeInfo*> byName;
  return byName;
}

}  // namespace

const Method* TypeInfo::FindMethod(std::string_view method) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    auto found = type->methods.find(method);
    if (found != type->methods.end()) return &found->second;
  }
  return nullptr;
}

int TypeInfo::FindMethodArg(std::string_view method) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    auto found = type->methodArgs.find(method);
    if (found != type->methodArgs.end()) return static_cast<int>(found->second);
  }
  // Differs from 0, which means the method exists but takes no argument.
  return -1;
}

const FieldInfo* TypeInfo::FindField(std::string_view field, const TypeInfo** owner) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const FieldInfo& info : type->fields) {
      if (info.name != field) continue;
      if (owner) *owner = type;
      return &info;
    }
  }
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    if (type == &other) return true;
  }
  return false;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto found = ByName().find(std::string(name));
  return found == ByName().end() ? nullptr : found->second;
}

void TypeRegistry::Index(TypeInfo& info) {
  // A later record with the same name takes the entry over.
  ByName()[info.name] = &info;
  ByName()[info.fullName] = &info;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, info] : ByName()) {
    // A record can sit under two keys; matching the short name lists it once, in no fixed order.
    if (name == info->name) all.push_back(info);
  }
  return all;
}

std::string TypeRegistry::Demangle(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && readable ? readable : type.name();
  // The demangler allocates its result with malloc; freeing null after a failure is harmless.
  std::free(readable);
  return result;
}

}  // namespace engine
