/*
 * Keeps a process-wide list of loaders and picks one by C++ type and file ending. Add stores
 * endings in lower case and the lookups lower the path, so the match ignores case. Load finds an
 * entry and hands it to LoadWith, which runs the loader and gives the result its content path.
 * Where several entries fit, the earliest in the list is taken.
 */
#include "engine/scene/ResourceLoaders.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TypeInfo.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

std::vector<ResourceLoaders::Entry>& Loaders() {
  // Built on first use, so registration can run during static initialisation of another source
  // file.
  static std::vector<ResourceLoaders::Entry> loaders;
  return loaders;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void ResourceLoaders::Add(Entry entry) {
  for (std::string& extension : entry.extensions) extension = LowerCase(extension);
  auto& loaders = Loaders();
  for (Entry& existing : loaders) {
    // The lists must match in order too: {".png", ".jpg"} and {".jpg", ".png"} stay separate
    // entries. A replaced entry keeps its place in the search.
    if (existing.type == entry.type && existing.extensions == entry.extensions) {
      existing = std::move(entry);
      return;
    }
  }
  loaders.push_back(std::move(entry));
}

const ResourceLoaders::Entry* ResourceLoaders::Find(const std::type_info& type,
                                                    std::string_view path, std::string& error) {
  const std::string lower = LowerCase(path);
  const std::type_index wanted(type);
  std::string kind;
  std::string accepted;
  for (const Entry& entry : Loaders()) {
    if (entry.type != wanted) continue;
    kind = entry.kind;
    for (const std::string& extension : entry.extensions) {
      // Points into the list, so it must not be kept across a later Add, which can move the
      // entries.
      if (EndsWith(lower, extension)) return &entry;
      accepted += (accepted.empty() ? "" : ", ") + extension;
    }
  }
  if (kind.empty()) {
    error = "no resource loader is registered for " + TypeRegistry::Demangle(type);
  } else {
    error =
        kind + " resources are read from " + accepted + " files, not \"" + std::string(path) + "\"";
  }
  return nullptr;
}

const ResourceLoaders::Entry* ResourceLoaders::ForFile(std::string_view path) {
  const std::string lower = LowerCase(path);
  for (const Entry& entry : Loaders()) {
    for (const std::string& extension : entry.extensions) {
      if (EndsWith(lower, extension)) return &entry;
    }
  }
  return nullptr;
}

std::shared_ptr<void> ResourceLoaders::Load(const std::type_info& type, const std::string& normal,
                                            std::string& error) {
  const Entry* entry = Find(type, normal, error);
  return entry ? LoadWith(*entry, normal, error) : nullptr;
}

std::shared_ptr<void> ResourceLoaders::LoadWith(const Entry& entry, const std::string& normal,
                                                std::string& error) {
  std::string reason;
  // The loader opens the file system path, but the resource is given the content path.
  std::shared_ptr<void> made = entry.load(Content::FilePath(normal), reason);
  if (!made) {
    error = "cannot load " + entry.kind + " " + Content::DisplayName(normal) +
            (reason.empty() ? "" : ": " + reason);
    return nullptr;
  }
  if (entry.setPath) entry.setPath(made.get(), normal);
  return made;
}

}  // namespace engine
