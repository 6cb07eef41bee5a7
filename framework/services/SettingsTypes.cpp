/*
 * Describes the settings, audio, panel and widget types to the engine's registry, pairing the
 * strings that content uses with C++ members. RegisterSettingsTypes is the only entry point and
 * runs one local helper per subject. The helpers share no state of their own; what they add lives
 * in the engine's registry. The hub must already be registered, because its part extends an
 * existing description instead of creating one.
 */
#include "framework/services/SettingsTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MainManager.h"
#include "framework/services/AudioManager.h"
#include "framework/services/SettingsManager.h"
#include "framework/ui/IncrementText.h"
#include "framework/ui/KTButton.h"
#include "framework/ui/KTToggle.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SettingsPanel.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

// The two manager fields of the hub, added to its registration.
void RegisterHubFields() {
  // A TypeBuilder opened on the hub's existing type adds to that description. Calling RegisterType
  // here would describe the hub a second time instead of extending it.
  engine::TypeBuilder<MainManager>(engine::TypeOf<MainManager>())
      .Field("settingsManager", &MainManager::settingsManager)
      .Field("audioManager", &MainManager::audioManager);
}

// The switches can be authored in content, but SettingsManager::Initialize overwrites all three
// from the saved preferences, so authored values hold only until it runs. The member pointers are
// also why these fields have to stay public.
void RegisterSettings() {
  RegisterType<SettingsManager, engine::Asset>("SettingsManager",
                                               "Vandrel.Managers.SettingsManager")
      .Field("vibOn", &SettingsManager::vibOn)
      .Field("soundFx", &SettingsManager::soundFx)
      .Field("music", &SettingsManager::music);
}

// The string is what content refers to and the pointer is what the code uses, so renaming a C++
// member does not require a new string. Changing a string, in contrast, breaks content that was
// written with the old one.
void RegisterAudio() {
  RegisterEnum<AudioID>("AudioID")
      .Value("Collect", AudioID::Collect)
      .Value("Music", AudioID::Music);
  using Audio::AudioData;
  RegisterType<AudioData>("AudioData", "Vandrel.Managers.Audio.AudioData")
      .Field("audioName", &AudioData::audioName)
      .Field("clip", &AudioData::clip)
      .Field("volume", &AudioData::volume)
      .Field("minPitch", &AudioData::minPitch)
      .Field("maxPitch", &AudioData::maxPitch)
      .Field("pitchIncrementValue", &AudioData::pitchIncrementValue)
      .Field("picthIncreaseMode", &AudioData::picthIncreaseMode)
      .Field("isMusic", &AudioData::isMusic);
  // The sound record is described first, then the asset with the audioData field.
  RegisterType<Audio::ScriptableAudio, engine::Asset>("ScriptableAudio",
                                                      "Vandrel.Managers.Audio.ScriptableAudio")
      .Field("audioData", &Audio::ScriptableAudio::audioData);
  RegisterType<AudioManager, engine::Component>("AudioManager", "Vandrel.Managers.AudioManager")
      .Field("scriptableAudio", &AudioManager::scriptableAudio)
      .Field("testAudioID", &AudioManager::testAudioID)
      .Field("mixer", &AudioManager::mixer)
      .Field("soundMixerGroup", &AudioManager::soundMixerGroup)
      .Field("musicMixerGroup", &AudioManager::musicMixerGroup)
      .Method("PlayTestAudio", &AudioManager::PlayTestAudio);
}

// PanelManager is given as the base in place of engine::Component, matching the C++ inheritance.
// The methods are registered beside the fields so that they can be found by name as well.
void RegisterPanels() {
  using Menu::PanelManager;
  RegisterType<SettingsPanel, PanelManager>("SettingsPanel")
      .Field("animator", &SettingsPanel::animator)
      .Field("soundToggle", &SettingsPanel::soundToggle)
      .Field("musicToggle", &SettingsPanel::musicToggle)
      .Field("vibToggle", &SettingsPanel::vibToggle)
      .Method("Open", &SettingsPanel::Open)
      .Method("Exit", &SettingsPanel::Exit)
      .Method("Restart", &SettingsPanel::Restart)
      .Method("Privacy", &SettingsPanel::Privacy)
      .Method("Rating", &SettingsPanel::Rating);
}

// These types give only a short name, whereas the managers above also pass one qualified by
// namespace.
void RegisterWidgets() {
  RegisterType<KTToggle, engine::Component>("KTToggle")
      .Field("value", &KTToggle::value)
      .Field("icon", &KTToggle::icon)
      .Field("activeSprite", &KTToggle::activeSprite)
      .Field("passiveSprite", &KTToggle::passiveSprite)
      .Field("disablePosition", &KTToggle::disablePosition)
      .Field("enabledPosition", &KTToggle::enabledPosition)
      .Field("transitionDuration", &KTToggle::transitionDuration)
      .Field("ease", &KTToggle::ease);
  RegisterType<KTButton, engine::Component>("KTButton")
      .Field("punch", &KTButton::punch)
      .Field("duration", &KTButton::duration)
      .Field("vibrato", &KTButton::vibrato)
      .Method("OnClick", &KTButton::OnClick)
      .Method("Punch", &KTButton::Punch);
  RegisterType<IncrementText, engine::Component>("IncrementText")
      .Field("myText", &IncrementText::myText)
      .Field("duration", &IncrementText::duration)
      .Field("ease", &IncrementText::ease)
      .Field("before", &IncrementText::before)
      .Field("after", &IncrementText::after);
  // SafeArea offers no field or method here; the entry just makes the type known by its name.
  RegisterType<SafeArea, engine::Component>("SafeArea");
}

}  // namespace

// The helpers are local to this file, so a new one has no effect until it is called from here.
void RegisterSettingsTypes() {
  RegisterHubFields();
  RegisterSettings();
  RegisterAudio();
  RegisterPanels();
  RegisterWidgets();
}

}  // namespace Vandrel
