#include "engine/scene/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ResourceLoaders.h"

namespace engine {
namespace {

void RegisterCoreTypes() {
  RegisterType<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
  RegisterType<Component>("Component").info().create = nullptr;
  RegisterType<Transform, Component>("Transform");
  RegisterType<Asset>("Asset");
  RegisterType<Prefab, Asset>("Prefab");
}

void RegisterAudioLoaders() {
  ResourceLoaders::Register<AudioClip>("AudioClip", {".wav"},
                                       [](const std::string& file, std::string& error) {
                                         std::shared_ptr<AudioClip> clip = AudioClip::LoadWav(file);
                                         if (!clip) error = "not a readable WAV file";
                                         return clip;
                                       });
}

}  // namespace

void EngineTypes::Register() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterCoreTypes();
  RegisterAudioLoaders();
}

}  // namespace engine
