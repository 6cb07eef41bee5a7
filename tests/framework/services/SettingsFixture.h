#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Time.h"
#include "engine/scene/Content.h"
#include "framework/events/EventHandler.h"
#include "framework/services/AudioManager.h"
#include "framework/services/SettingsManager.h"
#include "tests/framework/HubFixture.h"

namespace Vandrel::Testing {

// A hub with a settings asset, an audio manager on the hub's object playing through its own
// mixer asset (the game's default groups and parameters), and an empty sound list to fill.
// Boot runs the hub's start-up, which loads a stand-in loader scene.
class SettingsFixture : public HubFixture {
 protected:
  SettingsFixture() {
    engine::Content::SetRoot(std::string(FERRYPORT_TEST_FIXTURES) + "/boot");
    settings = std::make_unique<Managers::SettingsManager>();
    mixer = std::make_unique<engine::AudioMixerAsset>();
    mixer->settings = engine::AudioMixerSettings::Default();
    sounds = std::make_unique<Managers::Audio::ScriptableAudio>();
    audio = hub->gameObject()->AddComponent<Managers::AudioManager>();
    audio->mixer = mixer.get();
    audio->scriptableAudio = sounds.get();
    hub->settingsManager = settings.get();
    hub->audioManager = audio;
  }

  ~SettingsFixture() override { engine::Content::SetRoot(FERRYPORT_CONTENT_DIR); }

  void Boot() { hub->Initialize(); }

  // An entry with a short clip.
  static Managers::Audio::AudioData Entry(std::string name, bool isMusic = false) {
    Managers::Audio::AudioData entry;
    entry.audioName = name;
    entry.clip = engine::AudioClip::FromSamples(name, std::vector<float>(4800, 0.1f), 48000);
    entry.isMusic = isMusic;
    return entry;
  }

  // A mixer parameter as the mixer asset reports it (NaN when it has none).
  float Param(const char* name) const {
    float value = std::nanf("");
    mixer->GetFloat(name, value);
    return value;
  }

  // Runs frames covering `seconds` of unscaled time, none longer than a quarter second.
  void Wait(double seconds) {
    while (seconds > 1e-9) {
      const double step = std::min(seconds, 0.25);
      world.Step(step);
      seconds -= step;
    }
  }

  // Writes "<event> <payload>" into `journal` whenever `type` is raised.
  void Record(EventTypes type, const std::string& name) {
    bus().Register(
        type,
        Managers::Events::EventHandler::Keyed(this, static_cast<int>(type),
                                              [this, name](const engine::EventArgsPtr& args) {
                                                journal.push_back(name + Payload(args));
                                              }),
        false);
  }

  std::unique_ptr<Managers::SettingsManager> settings;
  std::unique_ptr<engine::AudioMixerAsset> mixer;
  std::unique_ptr<Managers::Audio::ScriptableAudio> sounds;
  Managers::AudioManager* audio = nullptr;
  std::vector<std::string> journal;

 private:
  static std::string Payload(const engine::EventArgsPtr& args);
};

}  // namespace Vandrel::Testing
