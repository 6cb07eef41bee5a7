/*
 * Checks that clips keep the rate, channel layout and sample values they were given, and that
 * input which can't become a clip yields null and a log line. Fixture tests that need a file put
 * it in a temporary folder, load it back and compare the clip with what was written; one of them
 * follows a clip on through the mixer to its rendered output. The content tests use no fixture:
 * they read the game's own sounds from FERRYPORT_CONTENT_DIR, so their outcome depends on those
 * assets as well as on the loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes a 16-bit PCM WAV file by hand; `samples` are interleaved.
void WriteWav(const fs::path& path, int rate, int channels, const std::vector<int16_t>& samples) {
  std::ofstream file(path, std::ios::binary);
  // Both helpers copy an integer's bytes as they lie in memory, so the little-endian fields of a
  // WAV header come out right only on a little-endian host.
  auto u32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the fmt chunk and 8
  // for the data header make 36, plus the samples.
  u32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  // Bytes per second, followed by bytes per frame: 48000 Hz stereo gives 192000 and 4.
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  file.write("data", 4);
  u32(dataBytes);
  file.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Each test gets a folder named after it, so tests don't pick up each other's files. The stderr
// setting is not tied to the fixture object, which is why TearDown has to turn it on again.
class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetStderr(false);
    folder =
        fs::temp_directory_path() /
        ("ferryport-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    Debug::SetStderr(true);
  }

  fs::path folder;
};

// Clips keep the file's rate and 16-bit samples, as stored; the mixer resamples as it plays.
TEST_F(AudioClipTest, WavFilesLoadAs16BitAtTheirOwnRate) {
  // Each file holds a slow sine, the same on every channel but the second, which is inverted.
  struct Case {
    const char* file;
    int rate;
    int channels;
    // Equal to `channels` in each case: a stereo file must not be mixed down, nor a mono one
    // widened.
    int loadedChannels;
  };
  const Case cases[] = {
      {"Mono48k.wav", 48000, 1, 1},
      {"Stereo48k.wav", 48000, 2, 2},
      {"Mono22k.wav", 22050, 1, 1},
      {"Stereo44k.wav", 44100, 2, 2},
  };
  const double seconds = 0.25;
  const double hertz = 40.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // At 22050 Hz the product 5512.5 is cut to 5512 frames, about 0.24998 s, which the tolerance
    // on length() allows for.
    int frames = static_cast<int>(c.rate * seconds);
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
      double value = 0.5 * std::sin(2.0 * std::numbers::pi * hertz * i / c.rate);
      for (int ch = 0; ch < c.channels; ++ch) {
        // Half amplitude peaks near 16384, well inside int16_t. Inverting the second channel makes
        // swapped or merged channels show up in the comparison.
        samples.push_back(static_cast<int16_t>(std::lround((ch == 1 ? -value : value) * 32767)));
      }
    }
    WriteWav(folder / c.file, c.rate, c.channels, samples);

    auto clip = AudioClip::LoadWav((folder / c.file).string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), fs::path(c.file).stem().string());
    EXPECT_EQ(clip->channels(), c.loadedChannels);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->samples(), frames);
    EXPECT_NEAR(clip->length(), seconds, 0.01);
    // samples() counts frames, so the interleaved data holds that number times the channel count.
    for (int i = 0; i < clip->samples() * clip->channels(); ++i) {
      ASSERT_EQ(clip->data()[i], samples[i]) << "sample " << i;
    }
  }
}

TEST_F(AudioClipTest, StereoClipPlaysEachSideOnItsOwnChannel) {
  WriteWav(folder / "Sides.wav", 48000, 2, {8192, -16384, 8192, -16384, 8192, -16384});
  auto clip = AudioClip::LoadWav((folder / "Sides.wav").string());
  ASSERT_NE(clip, nullptr);
  auto mixer = AudioMixer::Create(AudioMixerSettings::Default());
  mixer->Play(clip, "Sound");
  std::vector<float> out = audiotest::Render(*mixer, 4);
  // Full scale is 32768, so 8192 becomes exactly 0.25 and -16384 exactly -0.5, and the floats can
  // be compared for equality. The file has three frames; the fourth one rendered is silence
  // because the clip does not loop.
  EXPECT_EQ(out, (std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f, 0.0f, 0.0f}));
}

TEST_F(AudioClipTest, UnreadableFilesAreLoggedByNameAndGiveNoClip) {
  struct Case {
    const char* file;
    bool exists;
    std::string bytes;
  };
  // The truncated case stops two bytes into a fmt chunk that announces 16. Its length of 22 is
  // passed explicitly because the string constructor would otherwise stop at the first zero byte.
  const Case cases[] = {
      {"Missing.wav", false, ""},
      {"Empty.wav", true, ""},
      {"Garbage.wav", true, "this is not a sound file at all, just some words in a row"},
      {"HeaderOnly.wav", true, "RIFF"},
      {"Truncated.wav", true,
       std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00", 22)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::path path = folder / c.file;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // LoadWav opens the file.
    if (c.exists) std::ofstream(path, std::ios::binary) << c.bytes;
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav(path.string()), nullptr);
    EXPECT_EQ(log.Count("AudioClip: cannot load WAV file '" + path.string() + "'"), 1);
  }
}

// The header is well formed here and only the data chunk is empty, so this covers a different
// refusal from the malformed files above.
TEST_F(AudioClipTest, DataWithoutSamplesIsRefused) {
  WriteWav(folder / "Silent.wav", 48000, 1, {});
  LogCapture log;
  EXPECT_EQ(AudioClip::LoadWav((folder / "Silent.wav").string()), nullptr);
  EXPECT_TRUE(log.Contains("Silent.wav"));
}

TEST_F(AudioClipTest, GeneratedClipsKeepTheirRateAndRefuseABadOne) {
  auto clip = AudioClip::FromSamples("Beep", std::vector<float>(11025, 0.1f), 22050);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Beep");
  EXPECT_EQ(clip->samples(), 11025);
  EXPECT_EQ(clip->frequency(), 22050);
  // 11025 samples at 22050 per second last 0.5 s.
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);

  LogCapture log;
  EXPECT_EQ(AudioClip::FromSamples("Broken", {0.1f}, 0), nullptr);
  EXPECT_TRUE(log.Contains("'Broken' needs a positive sample rate"));
}

TEST(AudioContentTest, GameSoundsLoadAndSuitTheirUse) {
  struct Case {
    const char* name;
    double minSeconds;
    double maxSeconds;
  };
  const Case cases[] = {
      {"Collect", 0.1, 0.25},
      {"Click", 0.01, 0.1},
      {"Music", 4.0, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip =
        AudioClip::LoadWav(std::string(FERRYPORT_CONTENT_DIR) + "/audio/" + c.name + ".wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    float peak = 0.0f;
    for (int i = 0; i < clip->samples(); ++i) {
      for (int ch = 0; ch < clip->channels(); ++ch)
        peak = std::max(peak, std::abs(clip->Sample(i, ch)));
    }
    // The peak over all channels must be loud enough to hear, yet stay short of full scale, where
    // a sound may be clipped.
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.99f);
  }
}

TEST(AudioContentTest, MusicLoopHasNoClickAtItsSeam) {
  auto music = AudioClip::LoadWav(std::string(FERRYPORT_CONTENT_DIR) + "/audio/Music.wav");
  ASSERT_NE(music, nullptr);
  // The loop joins the last sample to the first. That step counts as smooth if it is no larger
  // than the largest step between neighbours inside the clip, so the limit adapts to the music
  // instead of being a fixed number.
  float largestStep = 0.0f;
  for (int i = 1; i < music->samples(); ++i) {
    largestStep = std::max(largestStep, std::abs(music->Sample(i) - music->Sample(i - 1)));
  }
  float seam = std::abs(music->Sample(0) - music->Sample(music->samples() - 1));
  EXPECT_LE(seam, largestStep);
}

TEST(AudioContentTest, EveryWavFileInContentLoads) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(FERRYPORT_CONTENT_DIR)) {
    if (entry.path().extension() != ".wav") continue;
    ++files;
    EXPECT_NE(AudioClip::LoadWav(entry.path().string()), nullptr) << entry.path();
  }
  // Without a minimum count, a wrong or empty content folder would pass with nothing loaded.
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace engine
