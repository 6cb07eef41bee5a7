/*
 * Turns authored paths into a checked plain form, maps that form to and from files under one root
 * folder shared by the whole program, and reads JSON from there. FilePath, Exists and ReadJson
 * join their argument to the root without testing it, so a path has to pass CheckPath first.
 */
#include "engine/scene/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/JsonErrors.h"

namespace engine {
namespace {

// Until the program sets it (see ContentFolder), content is looked for in "content" in the
// working folder.
struct ContentRoot {
  std::string folder = "content";
  int version = 1;
};

ContentRoot& Root() {
  static ContentRoot root;
  return root;
}

std::function<void(const std::string&)>& ErrorHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

}  // namespace

const std::string& Content::root() {
  return Root().folder;
}

// Trailing slashes are cut because FilePath and PathOf put one "/" between folder and path. The
// version grows even if the folder stays the same.
void Content::SetRoot(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  Root().folder = std::move(folder);
  Root().version++;
}

int Content::rootVersion() {
  return Root().version;
}

bool Content::CheckPath(std::string_view path, std::string& normal, std::string& error) {
  if (path.empty()) {
    error = "empty content path";
    return false;
  }
  std::string quoted(1, '"');
  quoted += path;
  quoted += '"';
  if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos) {
    error = "path " + quoted + " leaves content/";
    return false;
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Splits at slashes and drops empty and "." parts, so "scenes//./A.json" becomes
  // "scenes/A.json". A ".." is refused even where the path would stay inside, as in "a/../b".
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      error = "path " + quoted + " leaves content/";
      return false;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  if (parts.empty()) {
    error = "path " + quoted + " names no file";
    return false;
  }
  // Written only once the path has passed, so a refused path leaves it unchanged. The parts are
  // views into `path`, which therefore must not view `normal` itself.
  normal.clear();
  for (std::string_view part : parts) {
    if (!normal.empty()) normal += '/';
    normal += part;
  }
  return true;
}

std::string Content::FilePath(std::string_view normal) {
  return root() + "/" + std::string(normal);
}

std::string Content::PathOf(std::string_view file) {
  const std::string& folder = root();
  // The slash test keeps a root of "content" from matching "content2/A.json"; the size test makes
  // that index valid and the remainder non-empty.
  if (file.size() <= folder.size() + 1 || file.compare(0, folder.size(), folder) != 0 ||
      file[folder.size()] != '/') {
    return "";
  }
  return std::string(file.substr(folder.size() + 1));
}

std::string Content::DisplayName(std::string_view normal) {
  std::string folder = std::filesystem::path(root()).filename().string();
  if (folder.empty()) folder = "content";
  return folder + "/" + std::string(normal);
}

bool Content::Exists(std::string_view normal) {
  // With an error code given, a file system failure counts as "not there" instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(FilePath(normal), error);
}

bool Content::ReadJson(std::string_view normal, ContentJson& out, std::string& error) {
  std::ifstream file(FilePath(normal), std::ios::binary);
  if (!file) {
    error = DisplayName(normal) + ": cannot read the file";
    return false;
  }
  file.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which the cast would turn into a huge size. An empty file reads
  // without error and is then refused by the parser.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(0, file.tellg())), '\0');
  file.seekg(0, std::ios::beg);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file) {
    error = DisplayName(normal) + ": cannot read the file";
    return false;
  }
  // nlohmann's parser keeps its own stack, so no nesting depth can exhaust ours here; the
  // builders that walk the result limit how deep objects nest.
  try {
    out = ContentJson::parse(text.begin(), text.end());
  } catch (const std::exception& exception) {
    error = DisplayName(normal) + ": bad JSON: " + WithoutExceptionId(exception.what());
    return false;
  }
  return true;
}

void Content::ReportError(const std::string& message) {
  Debug::Log(message);
  if (ErrorHandler()) ErrorHandler()(message);
}

void Content::SetErrorHandler(std::function<void(const std::string&)> handler) {
  ErrorHandler() = std::move(handler);
}

}  // namespace engine
