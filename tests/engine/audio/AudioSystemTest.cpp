/*
 * Checks how AudioSystem ties a world's sources to a mixer and an output device. It starts on the
 * null device with a default mixer, and UseMixer replaces that mixer with the one an
 * AudioMixerAsset builds. A refused asset leaves mixer and device as they were, while an accepted
 * one becomes what sources and device both use. Opening the real device happens in the background,
 * so that test has to keep stepping the world until it takes over. Log lines are counted to show
 * that things happen once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audiotest::kRate;

// Each test gets its own world and so its own AudioSystem; assets are made per test, and the mixer
// inside one is what two systems can compete for.
class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override { Debug::SetStderr(true); }

  // A mixer asset named `name` with the game's default groups and parameters.
  static std::unique_ptr<AudioMixerAsset> DefaultAsset(const std::string& name = "Mixer") {
    auto asset = std::make_unique<AudioMixerAsset>();
    asset->SetName(name);
    asset->settings = AudioMixerSettings::Default();
    return asset;
  }

  World world;
};

TEST_F(AudioSystemTest, StartsOnTheNullDeviceWithTheDefaultMixer) {
  AudioSystem& audio = world.Service<AudioSystem>();
  EXPECT_TRUE(audio.device().IsNull());
  for (const char* group : {"Master", "Sound", "Music"}) {
    // Index 0 is a real group, so the check is for zero or above.
    EXPECT_GE(audio.mixer().FindGroup(group), 0) << group;
  }
  float value = 1.0f;
  EXPECT_TRUE(audio.mixer().GetFloat("MusicLowpass", value));
}

TEST_F(AudioSystemTest, AssetParametersRoundTripByName) {
  auto asset = DefaultAsset();
  struct Case {
    const char* name;
    float set;
    bool known;
    float read;  // after clamping
  };
  // -200 is held at the -80 floor. An unknown name fails in both directions and leaves the
  // caller's variable alone, hence the 42 that is read back.
  const Case cases[] = {
      {"SoundVolume", -20.0f, true, -20.0f},    {"MusicVolume", -200.0f, true, -80.0f},
      {"MusicVolume", 0.0f, true, 0.0f},        {"MusicLowpass", 100.0f, true, 100.0f},
      {"MusicLowpass", 5000.0f, true, 5000.0f}, {"Nope", 3.0f, false, 42.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " = " << c.set);
    EXPECT_EQ(asset->SetFloat(c.name, c.set), c.known);
    float value = 42.0f;
    EXPECT_EQ(asset->GetFloat(c.name, value), c.known);
    EXPECT_FLOAT_EQ(value, c.read);
  }
  // The mixer is built once and kept, so repeated calls give the same object. Otherwise parameters
  // set through the asset would not reach the mixer being played.
  EXPECT_EQ(asset->mixer(), asset->mixer());
}

TEST_F(AudioSystemTest, AssetThatMakesNoMixerSaysSoOnce) {
  LogCapture log;
  AudioMixerAsset broken;
  broken.SetName("Broken");
  broken.settings.groups.push_back({"Sound", "Nowhere"});
  EXPECT_EQ(broken.mixer(), nullptr);
  EXPECT_FALSE(broken.SetFloat("SoundVolume", 0.0f));
  float value = 7.0f;
  EXPECT_FALSE(broken.GetFloat("SoundVolume", value));
  EXPECT_FLOAT_EQ(value, 7.0f);
  // mixer(), SetFloat and GetFloat each needed the mixer and each failed, yet the message appears
  // once: later calls do not report the failure again.
  EXPECT_EQ(log.Count("AudioMixerAsset 'Broken': its settings do not make a mixer"), 1);

  AudioSystem& audio = world.Service<AudioSystem>();
  AudioMixer* before = &audio.mixer();
  EXPECT_FALSE(audio.UseMixer(broken));
  // A failed switch keeps the very same mixer object, so sounds in it would go on.
  EXPECT_EQ(&audio.mixer(), before);
}

TEST_F(AudioSystemTest, SourcesPlayThroughTheMixerInUse) {
  AudioSystem& audio = world.Service<AudioSystem>();
  AudioSource* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
  source->outputGroup = "Sound";
  source->loop = true;
  source->clip = audiotest::Constant(0.5f, kRate);
  source->Play();
  AudioMixer& first = audio.mixer();
  ASSERT_EQ(first.PlayingCount(), 1);

  auto asset = DefaultAsset();
  ASSERT_TRUE(audio.UseMixer(*asset));
  EXPECT_EQ(audio.sharedMixer(), asset->mixer());
  EXPECT_EQ(first.PlayingCount(), 0);
  // Voices do not move to the new mixer. The source goes quiet at the switch and needs a fresh
  // Play, even though it loops.
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  EXPECT_EQ(asset->mixer()->PlayingCount(), 1);
  // Set through the asset, heard through the system: both reach one mixer. After a block for the
  // ramp the output is exactly zero.
  asset->SetFloat("SoundVolume", -80.0f);
  audiotest::Render(audio.mixer(), AudioMixer::kBlockFrames);
  EXPECT_EQ(audiotest::Render(audio.mixer(), 1).front(), 0.0f);
}

TEST_F(AudioSystemTest, MixerPlayedByAnotherWorldIsRefused) {
  auto asset = DefaultAsset();
  ASSERT_TRUE(world.Service<AudioSystem>().UseMixer(*asset));
  {
    // The inner scope ends the second world while the first still holds the asset's mixer.
    World other;
    AudioSystem& audio = other.Service<AudioSystem>();
    AudioMixer* own = &audio.mixer();
    EXPECT_FALSE(audio.UseMixer(*asset));
    EXPECT_EQ(&audio.mixer(), own);
    EXPECT_TRUE(audio.device().IsNull());
    // The device is checked as well as the system, because the two must keep agreeing on which
    // mixer is played after a refusal.
    EXPECT_EQ(&audio.device().Mixer(), own);
  }
}

// The real device opens off the main thread and takes over at a frame once open; handing over
// the game's mixer afterwards changes what it plays without opening anything again.
TEST_F(AudioSystemTest, RealDeviceOpensOnceAndTakesTheGamesMixer) {
  LogCapture log;
  AudioSystem& audio = world.Service<AudioSystem>();
  audio.OpenRealDevice();  // the tests run with SDL's dummy driver, which counts as an output
  // One deadline bounds both waiting loops below, so the test ends within about five seconds of
  // waiting even when no device opens or no sound arrives.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (audio.device().IsOpening() && std::chrono::steady_clock::now() < deadline) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Opening can finish between the loop's last step and its check, and the device is swapped in
  // only at a frame, so one more is needed.
  world.Step();
  ASSERT_FALSE(audio.device().IsNull()) << (log.Lines().empty() ? "" : log.Lines().back());
  AudioDevice* device = &audio.device();
  auto asset = DefaultAsset();
  ASSERT_TRUE(audio.UseMixer(*asset));
  // With a real device already in place this call does nothing: the device object and the number
  // of log lines stay the same.
  audio.OpenRealDevice();
  EXPECT_EQ(&audio.device(), device);
  EXPECT_EQ(&audio.device().Mixer(), asset->mixer().get());
  // The null device's message starts with the same prefix, so a count of 1 also rules out a null
  // device announced along the way.
  EXPECT_EQ(log.Count("Audio: "), 1);
  EXPECT_TRUE(log.Contains("Audio: playing through SDL driver 'dummy'"));

  AudioSource* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
  source->outputGroup = "Sound";
  source->clip = audiotest::Constant(0.5f, kRate / 10);
  source->Play();
  float peak = 0.0f;
  // The device pulls sound on its own schedule, so the peak is polled. The clip lasts 0.1 s;
  // keeping the largest reading means a quiet poll after its end cannot hide it.
  while (peak < 0.45f && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    peak = std::max(peak, audio.device().TakePeak());
  }
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

// The game's mixer handed over first is the only one made and attached: nothing plays the
// default mixer, and the null device is opened once.
TEST_F(AudioSystemTest, GamesMixerIsTheOnlyOneAttached) {
  LogCapture log;
  AudioSystem& audio = world.Service<AudioSystem>();
  auto asset = DefaultAsset();
  // This comes before any use of mixer() or device(), since asking for either could bring in the
  // default mixer first.
  ASSERT_TRUE(audio.UseMixer(*asset));
  EXPECT_EQ(audio.sharedMixer(), asset->mixer());
  EXPECT_TRUE(audio.device().IsNull());
  EXPECT_EQ(log.Count("Audio: using the null device, no sound is output (requested)"), 1);
}

}  // namespace
}  // namespace engine
