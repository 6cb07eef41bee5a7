/*
 * Describes the audio types to the content system by name, so that authored data can fill their
 * fields and refer to clips. RegisterAudioTypes is the single entry point and runs three
 * independent helpers, for the clip loader, the mixer records with their asset, and the source
 * component.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/ResourceLoaders.h"

namespace engine {
namespace {

void RegisterLoaders() {
  ResourceLoaders::Register<AudioClip>("AudioClip", {".wav"},
                                       [](const std::string& file, std::string& error) {
                                         std::shared_ptr<AudioClip> clip = AudioClip::LoadWav(file);
                                         // The text is the same for every failure, as the null
                                         // result carries no reason.
                                         if (!clip) error = "not a readable WAV file";
                                         return clip;
                                       });
}

void RegisterMixer() {
  // These strings are the names content uses, so changing one breaks data that still spells the
  // old name.
  RegisterEnum<AudioMixerTarget>("AudioMixerTarget")
      .Value("Volume", AudioMixerTarget::Volume)
      .Value("LowpassCutoff", AudioMixerTarget::LowpassCutoff);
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
  // Registered from the inside out: the group and parameter records come before the settings that
  // hold lists of them, and the asset that holds the settings comes last.
  RegisterType<AudioMixerSettings>("AudioMixerSettings")
      .Field("groups", &AudioMixerSettings::groups)
      .Field("parameters", &AudioMixerSettings::parameters);
  // Only the settings are exposed; the live mixer and the failure flag are runtime state.
  RegisterType<AudioMixerAsset, Asset>("AudioMixerAsset")
      .Field("settings", &AudioMixerAsset::settings);
}

void RegisterSource() {
  // These fields are the same six that AudioSource's copy constructor carries over, so a new
  // setting has to be added in both places.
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

void RegisterAudioTypes() {
  RegisterLoaders();
  RegisterMixer();
  RegisterSource();
}

}  // namespace engine
