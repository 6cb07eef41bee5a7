/*
 * Fills the type registry that content loading looks names up in. Register runs once, first for
 * the core and audio types defined here and then for each engine module. The quoted strings are
 * the names content files use, apart from the C++ names, so changing one breaks the files that use
 * it.
 */
#include "engine/scene/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/DeviceTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ResourceLoaders.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UITypes.h"
#include "engine/vcam/VcamTypes.h"

namespace engine {
namespace {

void RegisterCoreTypes() {
  RegisterType<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
  // With no create function, ObjectBuilder refuses "Component" as the type of a component record,
  // while other types can still name it as their base.
  RegisterType<Component>("Component").info().create = nullptr;
  RegisterType<Transform, Component>("Transform");
  // Asset and Component are registered ahead of the types that name them as base, here and in the
  // functions that run later.
  RegisterType<Asset>("Asset");
  RegisterType<Prefab, Asset>("Prefab");
}

void RegisterAudioLoaders() {
  ResourceLoaders::Register<AudioClip>("AudioClip", {".wav"},
                                       [](const std::string& file, std::string& error) {
                                         std::shared_ptr<AudioClip> clip = AudioClip::LoadWav(file);
                                         // A null clip must come with a message, since
                                         // ContentReader::ReadResource reports this text as the
                                         // reason of the failure.
                                         if (!clip) error = "not a readable WAV file";
                                         return clip;
                                       });
}

void RegisterAudioTypes() {
  RegisterEnum<AudioMixerTarget>("AudioMixerTarget")
      .Value("Volume", AudioMixerTarget::Volume)
      .Value("LowpassCutoff", AudioMixerTarget::LowpassCutoff);
  // The settings structs nest: the asset holds one AudioMixerSettings, which holds the groups and
  // parameters. They have no base type, so content cannot use them as components or assets, just
  // as values inside a field.
  RegisterType<AudioMixerGroupSettings>("AudioMixerGroupSettings")
      .Field("name", &AudioMixerGroupSettings::name)
      .Field("parent", &AudioMixerGroupSettings::parent)
      .Field("volume", &AudioMixerGroupSettings::volume)
      .Field("lowpass", &AudioMixerGroupSettings::lowpass)
      .Field("lowpassCutoff", &AudioMixerGroupSettings::lowpassCutoff);
  RegisterType<AudioMixerParameterSettings>("AudioMixerParameterSettings")
      .Field("name", &AudioMixerParameterSettings::name)
      .Field("group", &AudioMixerParameterSettings::group)
      .Field("target", &AudioMixerParameterSettings::target);
  RegisterType<AudioMixerSettings>("AudioMixerSettings")
      .Field("groups", &AudioMixerSettings::groups)
      .Field("parameters", &AudioMixerSettings::parameters);
  RegisterType<AudioMixerAsset, Asset>("AudioMixerAsset")
      .Field("settings", &AudioMixerAsset::settings);
  // Fields can be set from a component record's "fields"; Play and Stop are registered as methods,
  // as SetActive is for GameObject.
  RegisterType<AudioSource, Component>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("outputGroup", &AudioSource::outputGroup)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace

void EngineTypes::Register() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a call to Register made during registration returns at once
  // instead of registering twice.
  registered = true;
  RegisterCoreTypes();
  RegisterAudioLoaders();
  RegisterAudioTypes();
  TweenTypes::Register();
  PhysicsTypes::Register();
  RenderTypes::Register();
  UITypes::Register();
  AnimTypes::Register();
  VcamTypes::Register();
  DeviceTypes::Register();
}

}  // namespace engine
