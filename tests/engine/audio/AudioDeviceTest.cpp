#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Debug::SetStderr(true);
  }

  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create(AudioMixerSettings::Default());
};

TEST_F(AudioDeviceTest, NullDeviceKeepsParametersAndVoicesWithoutRendering) {
  LogCapture log;
  auto device = AudioDevice::OpenNull(mixer);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsNull());
  EXPECT_EQ(device->Name(), "null");
  EXPECT_EQ(log.Count("Audio: using the null device"), 1);

  EXPECT_TRUE(device->Mixer().SetFloat("MusicVolume", -80.0f));
  float value = 0.0f;
  EXPECT_TRUE(device->Mixer().GetFloat("MusicVolume", value));
  EXPECT_EQ(value, -80.0f);
  VoiceId voice = device->Mixer().PlayOneShot(audiotest::Constant(0.5f, 10), "Sound");
  EXPECT_TRUE(device->Mixer().IsPlaying(voice));
}

// SDL's dummy driver is an output like any other: its callback runs at playback speed and
// drops what it is given. A driver SDL does not have leaves the null device, saying why.
TEST_F(AudioDeviceTest, DummyDriverIsAnOutputAndAMissingDriverIsNot) {
  struct Case {
    const char* driver;
    bool real;
    const char* logged;
  };
  const Case cases[] = {
      {"dummy", true, "Audio: playing through SDL driver 'dummy' at 48000 Hz stereo"},
      {"nowhere", false, "Audio: using the null device, no sound is output (SDL audio is"},
  };
  for (const Case& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    LogCapture log;
    auto device = AudioDevice::Open(mixer);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->IsNull(), !c.real) << c.driver;
    EXPECT_EQ(log.Count("Audio: "), 1);
    EXPECT_TRUE(log.Contains(c.logged)) << c.driver;
  }
}

// A clip played on a device opened off the main thread reaches SDL's callback once the
// opening is done; until then the null device stands in.
TEST_F(AudioDeviceTest, PlayedClipReachesTheCallbackOfADeviceOpenedInTheBackground) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  LogCapture log;
  auto device = AudioDevice::OpenInBackground(nullptr);
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsNull());
  EXPECT_TRUE(log.Lines().empty());  // nothing is logged off the main thread
  ASSERT_TRUE(device->SetMixer(mixer));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!device->Poll() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(device->IsOpening());
  ASSERT_FALSE(device->IsNull());
  EXPECT_EQ(device->Name(), "dummy");
  EXPECT_EQ(device->TakePeak(), 0.0f);
  mixer->PlayOneShot(audiotest::Constant(0.5f, audiotest::kRate / 10), "Sound");
  float peak = 0.0f;
  while (peak < 0.45f && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    peak = std::max(peak, device->TakePeak());
  }
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

// A device that goes while its opening runs does not wait for it: the opening closes what it
// opens, and a device opened afterwards plays.
TEST_F(AudioDeviceTest, DeviceGoneBeforeItsOpeningEndsLeavesTheOutputFree) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int i = 0; i < 10; ++i) AudioDevice::OpenInBackground(nullptr).reset();
  auto device = AudioDevice::Open(mixer);
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->IsNull());
  mixer->PlayOneShot(audiotest::Constant(0.5f, audiotest::kRate / 10), "Sound");
  float peak = 0.0f;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (peak < 0.45f && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    peak = std::max(peak, device->TakePeak());
  }
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST_F(AudioDeviceTest, AMixerPlaysOnOneDeviceAtATime) {
  LogCapture log;
  EXPECT_EQ(AudioDevice::OpenNull(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("no mixer to play"));
  {
    auto first = AudioDevice::OpenNull(mixer);
    EXPECT_EQ(AudioDevice::Open(mixer), nullptr);
    EXPECT_TRUE(log.Contains("already played by another device"));
  }
  EXPECT_NE(AudioDevice::OpenNull(mixer), nullptr);
}

// SDL's "disk" driver runs the real callback thread at playback speed and writes what it gets
// to a file: the whole path from main-thread voice commands to rendered samples, with no
// sound card.
TEST_F(AudioDeviceTest, SdlDeviceRendersTheMixerOnItsCallbackThread) {
  fs::path output =
      fs::temp_directory_path() / ("ferryport-disk-audio-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  LogCapture log;
  auto device = AudioDevice::Open(mixer);
  ASSERT_NE(device, nullptr);
  if (device->IsNull()) GTEST_SKIP() << "SDL has no disk audio driver here";
  EXPECT_EQ(device->Name(), "disk");
  EXPECT_TRUE(log.Contains("Audio: playing through SDL driver 'disk' at 48000 Hz stereo"));

  AudioMixer& playing = device->Mixer();
  VoiceId tone = playing.Play(audiotest::Constant(0.5f, audiotest::kRate / 20), "Sound");
  // Meanwhile, the main thread keeps issuing commands, as fades and one-shots do.
  auto clip = audiotest::Constant(0.001f, 200);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int step = 0;
  while (playing.IsPlaying(tone) && std::chrono::steady_clock::now() < deadline) {
    playing.SetFloat("MusicVolume", static_cast<float>(-(step % 80)));
    VoiceId shot = playing.PlayOneShot(clip, "Music", 0.5f, 1.0f + (step % 3));
    if (step % 2) playing.Stop(shot);
    ++step;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(playing.IsPlaying(tone));
  device.reset();

  std::ifstream file(output, std::ios::binary);
  std::vector<float> samples;
  float sample = 0.0f;
  while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  fs::remove(output);
  int toneSamples = 0;
  for (float s : samples) toneSamples += s > 0.45f;
  EXPECT_GE(toneSamples, 2 * audiotest::kRate / 20);
}

}  // namespace
}  // namespace engine
