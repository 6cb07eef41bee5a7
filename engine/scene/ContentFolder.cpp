/*
 * Picks the content folder from up to four places and turns it into an absolute path. Resolve gets
 * the program's folder from SDL and hands it to Find, which tries the places in turn. A folder
 * named by option or environment variable ends the search: if it is not a folder, the result is an
 * error, not the next place.
 */
#include "engine/scene/ContentFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Absolute(const std::string& folder) {
  std::error_code error;
  fs::path path = fs::absolute(folder, error).lexically_normal();
  // Normalising keeps a trailing slash, so "content/" would end in one. The loop strips it but
  // leaves the root "/" whole.
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsFolder(const std::string& path) {
  // With an error_code a missing or unreadable path counts as no folder instead of throwing.
  std::error_code error;
  return fs::is_directory(path, error);
}

// A folder the player named: it is used as it is, or refused.
std::string Named(const std::string& folder, const std::string& namedBy, std::string& error) {
  if (IsFolder(folder)) return Absolute(folder);
  error = "the content folder " + folder + " given by " + namedBy + " is not a folder";
  return {};
}

}  // namespace

std::string ContentFolder::Resolve(const std::string& commandLineDir, std::string& error) {
  std::string programFolder;
  // SDL needs no SDL_Init for this.
  if (char* base = SDL_GetBasePath()) {
    programFolder = base;
    SDL_free(base);
  }
  return Find(commandLineDir, programFolder, error);
}

std::string ContentFolder::Find(const std::string& commandLineDir, const std::string& programFolder,
                                std::string& error) {
  if (!commandLineDir.empty()) return Named(commandLineDir, "--content-dir", error);
  const char* fromEnvironment = std::getenv(kEnvironmentVariable);
  // A variable that is set but empty counts as not set.
  if (fromEnvironment && *fromEnvironment) {
    return Named(fromEnvironment, kEnvironmentVariable, error);
  }
  // Without this test the candidates would become relative paths such as "content" and be looked
  // up in the working directory.
  if (programFolder.empty()) {
    error = std::string(
                "the program's own folder is unknown, so its content is not found; use "
                "--content-dir or ") +
            kEnvironmentVariable;
    return {};
  }
  const fs::path base(programFolder);
  const std::string beside = (base / kBesideProgram).string();
  const std::string installed = (base / kInstalled).string();
  // The folder beside the program wins when both exist.
  for (const std::string& candidate : {beside, installed}) {
    if (IsFolder(candidate)) return Absolute(candidate);
  }
  error = "no content folder beside the program (" + Absolute(beside) +
          ") or where it is installed (" + Absolute(installed) + "); use --content-dir or " +
          kEnvironmentVariable;
  return {};
}

}  // namespace engine
