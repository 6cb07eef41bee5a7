#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "framework/services/AudioData.h"
#include "framework/services/AudioID.h"
#include "framework/services/ScriptableAudio.h"

namespace engine {
class AudioMixer;
class AudioMixerAsset;
}  // namespace engine

namespace Vandrel::Managers {

// The game's sound output. At start-up it makes one audio source per entry of the sound list
// on its own object (music entries loop on the music group from then on, the others play on
// the sound group when asked), plays the mixer asset on the world, and sets the volumes from
// the player's switches. It then drives the mixer's three exposed parameters: "SoundVolume"
// and "MusicVolume" (dB) and "MusicLowpass" (Hz), which muffles the music whenever the game
// is not in play and opens it when play starts or resumes. Every fade follows unscaled time.
class AudioManager : public engine::Component {
 public:
  // Low-pass cut-off of muffled / open music, in Hz, and the seconds a change takes.
  static constexpr float kMuffledCutoff = 100.0f;
  static constexpr float kOpenCutoff = 5000.0f;
  static constexpr float kLowpassDuration = 1.0f;

  // Makes the sources (first call only), sets the volumes from the settings and the
  // low-pass to muffled at once, and registers the level-flow handlers for the whole run.
  void Initialize();

  // Stop the parameter's fade where it is and write the value at once.
  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  void SetMusicLowpass(float cutoffFreq);
  // Stop the parameter's fade where it is and fade from the mixer's present value (0 when
  // the mixer does not report it) to the target over `duration` seconds of unscaled time.
  void SetSoundVolume(float volume, float duration);
  void SetMusicVolume(float volume, float duration);
  void SetMusicLowpass(float cutoffFreq, float duration);

  // Muffles / opens the music over a second.
  void MusicFreqLow(const engine::EventArgsPtr& args);
  void MusicFreqHigh(const engine::EventArgsPtr& args);

  // Plays an entry; an id without an entry plays nothing.
  void PlayAudio(AudioID audioEnum);
  // Plays testAudioID (a test control for content).
  void PlayTestAudio() { PlayAudio(testAudioID); }

  // The entry made for an id at start-up, or nullptr.
  Audio::AudioData* Entry(AudioID id) const;
  // Whether a level is in play (between LevelStart and the next LevelLoaded).
  bool started() const { return isStarted; }

  engine::Handle<Audio::ScriptableAudio> scriptableAudio;
  AudioID testAudioID = AudioID::Collect;
  // The mixer the game plays through; without one, the world's default mixer.
  engine::Handle<engine::AudioMixerAsset> mixer;
  // The mixer groups sound entries and music entries play into.
  std::string soundMixerGroup = "Sound";
  std::string musicMixerGroup = "Music";

 private:
  void CreateSources();
  void RegisterHandlers();
  void OnLevelStart(const engine::EventArgsPtr& args);
  void OnLevelLoaded(const engine::EventArgsPtr& args);
  void OnPause(const engine::EventArgsPtr& args);
  void OnResume(const engine::EventArgsPtr& args);
  // The mixer the parameters live on.
  std::shared_ptr<engine::AudioMixer> Mixer() const;
  void SetNow(engine::TweenHandle& fade, std::string_view name, float value);
  void Fade(engine::TweenHandle& fade, std::string_view name, float value, float duration);

  std::map<AudioID, Audio::AudioData*> soundDict;
  bool isInitlialize = false;
  engine::TweenHandle soundTween;
  engine::TweenHandle musicTween;
  engine::TweenHandle musicLowpassTween;
  bool isStarted = false;
};

}  // namespace Vandrel::Managers
