// Feeds any bytes to the content loader as a scene, a data asset and a template, with every
// game type registered. The content root is a scratch folder that links the game's own
// content folders beside a "fuzz" folder holding the input, so a file may name real content.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentCheck.h"
#include "gameplay/GameTypes.h"

namespace {

namespace fs = std::filesystem;

const char* const kKinds[] = {"fuzz/Fuzz.scene.json", "fuzz/Fuzz.asset.json",
                              "fuzz/Fuzz.template.json"};

fs::path MakeRoot() {
  fs::path root =
      fs::temp_directory_path() / ("ferryport-fuzz-content-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "fuzz");
  for (const fs::directory_entry& entry : fs::directory_iterator(FERRYPORT_CONTENT_DIR)) {
    fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  }
  return root;
}

void Write(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  RegisterGameTypes();
  static const fs::path root = MakeRoot();
  for (const char* kind : kKinds) Write(root / kind, nullptr, 0);
  engine::Content::SetRoot(root.string());
  engine::Debug::SetStderr(false);
  std::atexit([] { fs::remove_all(root); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::path root(engine::Content::root());
  for (const char* kind : kKinds) {
    Write(root / kind, data, size);
    engine::World world;
    engine::ContentCheck::CheckFile(kind);
  }
  return 0;
}
