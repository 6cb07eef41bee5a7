/*
 * Checks the mixer from the outside: tests set parameters by name, start voices on a group, render
 * frames on the calling thread and compare the floats that come out. Samples pass from a voice
 * through its group's gain and optional low-pass, then through the parent groups to the master,
 * where they are clamped. A gain change ramps over a block, so tests render and discard one block,
 * or longer for the filter, before measuring a settled level. The remaining tests cover which
 * settings and parameter names are accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audiotest::kRate;

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override { Debug::SetStderr(true); }

  // GoogleTest builds a new fixture object for each test, so parameter changes and playing voices
  // never carry over. Tests that need a clean mixer for each case create their own.
  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create(AudioMixerSettings::Default());
};

TEST_F(AudioMixerTest, GameParametersStartAtTheirGroupsValuesAndRoundTrip) {
  ASSERT_NE(mixer, nullptr);
  struct Case {
    const char* name;
    float start;
    float set;
    float read;  // after clamping
  };
  // The rows share one mixer and depend on their order: each start value is what an earlier row
  // left behind. SoundVolume starts at -80 in the fourth row because the first set it. Volumes are
  // clamped to -80..20 dB and the cut-off to 10..22000 Hz, and a clamped SetFloat still returns
  // true.
  const Case cases[] = {
      {"SoundVolume", 0.0f, -80.0f, -80.0f},     {"MusicVolume", 0.0f, -12.5f, -12.5f},
      {"MusicLowpass", 5000.0f, 100.0f, 100.0f}, {"SoundVolume", -80.0f, -300.0f, -80.0f},
      {"MusicVolume", -12.5f, 45.0f, 20.0f},     {"MusicLowpass", 100.0f, 0.0f, 10.0f},
      {"MusicLowpass", 10.0f, 1e6f, 22000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float value = -1.0f;
    ASSERT_TRUE(mixer->GetFloat(c.name, value));
    EXPECT_FLOAT_EQ(value, c.start);
    EXPECT_TRUE(mixer->SetFloat(c.name, c.set));
    ASSERT_TRUE(mixer->GetFloat(c.name, value));
    EXPECT_FLOAT_EQ(value, c.read);
  }
}

TEST_F(AudioMixerTest, UnknownNamesAndNonNumbersAreRefusedAndChangeNothing) {
  float value = 123.0f;
  // Names must match exactly: a different case or a trailing space is enough to be refused. A
  // failed GetFloat leaves the caller's variable as it was.
  EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0.0f));
  EXPECT_FALSE(mixer->SetFloat("soundvolume", 0.0f));
  EXPECT_FALSE(mixer->GetFloat("MusicVolume ", value));
  EXPECT_FLOAT_EQ(value, 123.0f);

  ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0f));
  // Clamping can't mend a NaN, since comparisons with it are false, so it has to be refused and
  // the earlier -6 dB kept.
  EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::nanf("")));
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -6.0f);
}

TEST_F(AudioMixerTest, DecibelsBecomeGainAndMinus80IsExactSilence) {
  // A constant 0.5 plays on "Sound"; the first block lets the gain ramp reach its target.
  struct Case {
    float decibels;
    float expected;
    bool exact;
  };
  // Gain is 10^(dB/20): -6.0206 dB halves 0.5 to 0.25 and 6.0206 dB doubles it to 1. By that
  // formula -80 dB would still leave 0.0001, but it must give true zero, while -79 dB stays just
  // audible in the numbers. -200 dB is clamped to -80 and is therefore silent too.
  const Case cases[] = {
      {0.0f, 0.5f, true},   {-6.0206f, 0.25f, false},          {6.0206f, 1.0f, false},
      {-80.0f, 0.0f, true}, {-79.0f, 0.5f * 1.122e-4f, false}, {-200.0f, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decibels);
    auto fresh = AudioMixer::Create(AudioMixerSettings::Default());
    fresh->Play(audiotest::Constant(0.5f, kRate), "Sound", 1.0f, 1.0f, true);
    ASSERT_TRUE(fresh->SetFloat("SoundVolume", c.decibels));
    audiotest::Render(*fresh, AudioMixer::kBlockFrames);
    for (float sample : audiotest::Render(*fresh, 2000)) {
      if (c.exact) {
        ASSERT_EQ(sample, c.expected);
      } else {
        // The tolerance is relative, 0.1 % of the expected value; a fixed one could hide the tiny
        // -79 dB level.
        ASSERT_NEAR(sample, c.expected, std::abs(c.expected) * 1e-3f);
      }
    }
  }
}

TEST_F(AudioMixerTest, GroupVolumesOnlyAffectTheirOwnGroup) {
  // Each level is a different power of two, so a sum shows which groups are heard: 0.4375 for all
  // three, 0.1875 without Sound and 0.3125 without Music.
  mixer->Play(audiotest::Constant(0.25f, kRate), "Sound", 1.0f, 1.0f, true);
  mixer->Play(audiotest::Constant(0.125f, kRate), "Music", 1.0f, 1.0f, true);
  mixer->Play(audiotest::Constant(0.0625f, kRate), "Master", 1.0f, 1.0f, true);
  mixer->SetFloat("MusicLowpass", 22000.0f);  // a constant passes any low-pass unchanged
  // Several blocks rather than one, because the low-pass needs time to climb to the constant
  // level.
  audiotest::Render(*mixer, 4 * AudioMixer::kBlockFrames);
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.4375f, 1e-4f);

  mixer->SetFloat("SoundVolume", -80.0f);
  audiotest::Render(*mixer, AudioMixer::kBlockFrames);
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.1875f, 1e-4f);

  mixer->SetFloat("SoundVolume", 0.0f);
  mixer->SetFloat("MusicVolume", -80.0f);
  audiotest::Render(*mixer, AudioMixer::kBlockFrames);
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.3125f, 1e-4f);
}

TEST_F(AudioMixerTest, VolumeChangesRampAcrossOneBlockWithoutAJump) {
  mixer->Play(audiotest::Constant(0.5f, kRate), "Sound", 1.0f, 1.0f, true);
  // Rendering exactly one block keeps the next render aligned with a block, so it holds the whole
  // ramp and its last frame must reach zero.
  audiotest::Render(*mixer, AudioMixer::kBlockFrames);
  mixer->SetFloat("SoundVolume", -80.0f);
  std::vector<float> left = audiotest::Left(audiotest::Render(*mixer, AudioMixer::kBlockFrames));
  for (size_t i = 1; i < left.size(); ++i) {
    ASSERT_LE(left[i], left[i - 1]);
    // A cut from 0.5 straight to silence within the block would be a step fifty times this limit.
    ASSERT_LT(left[i - 1] - left[i], 0.01f);
  }
  EXPECT_EQ(left.back(), 0.0f);
}

TEST_F(AudioMixerTest, MusicLowpassShapesTonesOnTheMusicGroup) {
  // Each case: the cut-off the music starts with, the one it is moved to (the coefficients must
  // follow), a tone, and the range its level must end in, in dB relative to the tone played.
  struct Case {
    float startCutoff;
    float cutoff;
    float toneHz;
    double minDb;
    double maxDb;
  };
  // The cut-off moves both ways. A filter stuck at 5000 Hz would fail the first row by letting too
  // much of the tone through, and one stuck at 100 Hz would fail the third by removing it.
  const Case cases[] = {
      {5000.0f, 100.0f, 5000.0f, -200.0, -30.0},  {5000.0f, 100.0f, 50.0f, -1.0, 1.0},
      {100.0f, 5000.0f, 1000.0f, -1.0, 1.0},      {100.0f, 5000.0f, 50.0f, -1.0, 1.0},
      {100.0f, 5000.0f, 20000.0f, -200.0, -20.0},
  };
  const float amplitude = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.startCutoff << " -> " << c.cutoff << " Hz, tone " << c.toneHz << " Hz");
    auto fresh = AudioMixer::Create(AudioMixerSettings::Default());
    ASSERT_TRUE(fresh->SetFloat("MusicLowpass", c.startCutoff));
    fresh->Play(audiotest::Sine(c.toneHz, amplitude), "Music", 1.0f, 1.0f, true);
    audiotest::Render(*fresh, kRate / 4);
    ASSERT_TRUE(fresh->SetFloat("MusicLowpass", c.cutoff));
    audiotest::Render(*fresh, kRate / 4);  // let the filter settle on the new cut-off
    // Half a second holds whole cycles of each tone, 25 at 50 Hz, so the RMS of an unfiltered sine
    // is its amplitude divided by the square root of 2.
    double rms = audiotest::Rms(audiotest::Left(audiotest::Render(*fresh, kRate / 2)));
    // The small term keeps the logarithm finite on silence. Total silence gives -240 dB, below the
    // -200 dB minimum, so a voice that never played fails too.
    double db = 20.0 * std::log10(rms / (amplitude / std::sqrt(2.0)) + 1e-12);
    EXPECT_GE(db, c.minDb);
    EXPECT_LE(db, c.maxDb);
  }
}

TEST_F(AudioMixerTest, SoundGroupHasNoFilterAndPassesSamplesUnchanged) {
  auto tone = audiotest::Sine(5000.0f, 0.5f);
  // The lowest music cut-off used here would weaken a 5000 Hz tone heavily if it reached the Sound
  // group.
  mixer->SetFloat("MusicLowpass", 100.0f);
  mixer->Play(tone, "Sound", 1.0f, 1.0f, true);
  std::vector<float> out = audiotest::Render(*mixer, 3000);
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(out[2 * i], tone->Sample(i)) << i;
    ASSERT_EQ(out[2 * i + 1], tone->Sample(i)) << i;
  }
}

TEST_F(AudioMixerTest, SettingsThatDoNotDescribeOneTreeOfGroupsAreRefused) {
  struct Case {
    const char* expectedLog;
    // Receives a fresh copy of the default settings and breaks it. The indices rely on their
    // order: group 1 is Sound and group 2 is Music, parameter 0 is SoundVolume and parameter 1 is
    // MusicVolume.
    std::function<void(AudioMixerSettings&)> spoil;
  };
  const Case cases[] = {
      {"no groups", [](AudioMixerSettings& s) { s = {}; }},
      {"group 1 has no name", [](AudioMixerSettings& s) { s.groups[1].name.clear(); }},
      {"two groups are named 'Sound'", [](AudioMixerSettings& s) { s.groups[2].name = "Sound"; }},
      {"group 'Music' has an unknown parent 'Main'",
       [](AudioMixerSettings& s) { s.groups[2].parent = "Main"; }},
      {"exactly one master group", [](AudioMixerSettings& s) { s.groups[1].parent.clear(); }},
      {"'Sound' feeds itself",
       [](AudioMixerSettings& s) {
         // Sound and Music now feed each other. Extra is the only group without a parent and each
         // named parent exists, so the cycle is the one rule broken.
         s.groups[1].parent = "Music";
         s.groups[2].parent = "Sound";
         s.groups.push_back(s.groups[0]);
         s.groups[3].name = "Extra";
         s.groups[0].parent = "Extra";
         s.groups[3].parent = "";
       }},
      {"parameter 'MusicVolume' names an unknown group 'Musik'",
       [](AudioMixerSettings& s) { s.parameters[1].group = "Musik"; }},
      {"two parameters are named 'SoundVolume'",
       [](AudioMixerSettings& s) { s.parameters[1].name = "SoundVolume"; }},
      {"'MusicLowpass' drives the low-pass of group 'Music', which has none",
       [](AudioMixerSettings& s) { s.groups[2].lowpass = false; }},
      {"'SoundVolume' and 'Loud' both drive the volume of group 'Sound'",
       [](AudioMixerSettings& s) {
         s.parameters.push_back(s.parameters[0]);
         // Renaming the copy leaves only the clash over Sound's volume; under its old name it
         // would also break the rule on duplicate parameter names.
         s.parameters.back().name = "Loud";
       }},
      {"a parameter of group 'Sound' has no name",
       [](AudioMixerSettings& s) { s.parameters[0].name.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedLog);
    AudioMixerSettings settings = AudioMixerSettings::Default();
    c.spoil(settings);
    LogCapture log;
    EXPECT_EQ(AudioMixer::Create(settings), nullptr);
    // A refusal logs one reason, not a list.
    EXPECT_EQ(log.Count("AudioMixer: "), 1);
    EXPECT_TRUE(log.Contains(c.expectedLog));
  }
}

TEST_F(AudioMixerTest, DeeperGroupTreesMixChildrenIntoParentsInAnyOrder) {
  // "Voices" feeds "Sound", which feeds "Master"; listed leaf first to show order is free.
  AudioMixerSettings settings;
  settings.groups.resize(3);
  settings.groups[0].name = "Voices";
  settings.groups[0].parent = "Sound";
  settings.groups[0].volume = -6.0206f;
  settings.groups[1].name = "Master";
  settings.groups[1].volume = -6.0206f;
  settings.groups[2].name = "Sound";
  settings.groups[2].parent = "Master";
  settings.parameters.resize(1);
  settings.parameters[0].name = "SoundVolume";
  settings.parameters[0].group = "Sound";
  auto tree = AudioMixer::Create(settings);
  ASSERT_NE(tree, nullptr);
  tree->Play(audiotest::Constant(0.8f, kRate), "Voices", 1.0f, 1.0f, true);
  // Two halvings take 0.8 to 0.2. The very first frame is already right, so starting gains apply
  // at once and do not ramp up from zero.
  EXPECT_NEAR(audiotest::Render(*tree, 1).front(), 0.2f, 1e-4f);
  tree->SetFloat("SoundVolume", -80.0f);
  audiotest::Render(*tree, AudioMixer::kBlockFrames);
  // Voices has no parameter of its own here; it falls silent because its signal passes through
  // Sound.
  EXPECT_EQ(audiotest::Render(*tree, 1).front(), 0.0f);
}

TEST_F(AudioMixerTest, MasterOutputIsClampedToFullScale) {
  for (int i = 0; i < 4; ++i) mixer->Play(audiotest::Constant(0.5f, kRate), "Sound");
  // The four voices add up to 2.0, which is cut to 1.0 rather than scaled down or wrapped.
  for (float sample : audiotest::Render(*mixer, 100)) ASSERT_EQ(sample, 1.0f);
}

}  // namespace
}  // namespace engine
