/*
 * Tests single voices on a bare mixer, with no world or device. Time moves only when a test
 * renders or advances the mixer, so lengths and positions can be checked to the exact frame. Play
 * and PlayOneShot return a VoiceId made of a slot and a generation, and later calls use it to
 * steer or stop that voice. Constant clips are used to measure length and gain, ramps to show
 * which frame was read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audiotest::kRate;

class AudioVoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override { Debug::SetStderr(true); }

  // Frames rendered before the voice's output falls silent (rendering well past its end).
  int AudibleFrames(int limit) {
    // Counts non-zero samples rather than looking for the first silent one, so the clip itself
    // must hold no zeros. The render uses up the voices: a second call would start where this one
    // stopped.
    std::vector<float> left = audiotest::Left(audiotest::Render(*mixer, limit));
    int count = 0;
    for (float sample : left) count += sample != 0.0f;
    return count;
  }

  // A fresh mixer per test means every slot is free and parameters are at their defaults at the
  // start.
  std::shared_ptr<AudioMixer> mixer = AudioMixer::Create(AudioMixerSettings::Default());
};

// Moving a mixer on without sound (the null device) leaves its voices where rendering would:
// the same ones end, the looping ones go on from the same place, at the volume they were
// ramping to.
TEST_F(AudioVoiceTest, AdvancingMovesVoicesOnAsRenderingDoes) {
  struct Voice {
    int frames;
    int rate;
    float pitch;
    bool loop;
  };
  // The chunks below add up to 3841 frames. The first voice ends at 3000; the second moves 0.75
  // clip frames per output frame and stands at 2880.75, between two frames; the third has wrapped
  // around its 700 frames; the last is still on its first pass.
  const Voice voices[] = {{3000, kRate, 1.0f, false},
                          {5000, kRate / 2, 1.5f, true},
                          {700, 22050, 1.0f, true},
                          {20000, 22050, 0.5f, false}};
  auto rendered = AudioMixer::Create(AudioMixerSettings::Default());
  auto advanced = AudioMixer::Create(AudioMixerSettings::Default());
  std::vector<VoiceId> ids[2];
  for (const Voice& v : voices) {
    std::vector<float> ramp(static_cast<size_t>(v.frames));
    // A ramp gives each position its own value, so a voice that is slightly off shows up; a
    // constant would hide it. Peaks of 0.5 at volume 0.5 keep the sum of four voices within 1.
    for (int i = 0; i < v.frames; ++i) ramp[i] = 0.5f * static_cast<float>(i) / v.frames;
    auto clip = AudioClip::FromSamples("ramp", ramp, v.rate);
    ids[0].push_back(rendered->Play(clip, "Sound", 0.5f, v.pitch, v.loop));
    ids[1].push_back(advanced->Play(clip, "Sound", 0.5f, v.pitch, v.loop));
  }
  // Uneven chunks make sure the result does not depend on calls lining up with mixer blocks.
  for (int chunk : {300, 1024, 2500, 17}) {
    audiotest::Render(*rendered, chunk);
    advanced->Advance(chunk);
  }
  for (size_t i = 0; i < ids[0].size(); ++i) {
    EXPECT_EQ(advanced->IsPlaying(ids[1][i]), rendered->IsPlaying(ids[0][i])) << i;
  }
  const std::vector<float> next = audiotest::Render(*rendered, 512);
  const std::vector<float> after = audiotest::Render(*advanced, 512);
  ASSERT_EQ(after.size(), next.size());
  // Equal playing flags do not prove equal positions; comparing the sound that follows does.
  for (size_t i = 0; i < next.size(); ++i) ASSERT_NEAR(after[i], next[i], 1e-5f) << i;
}

TEST_F(AudioVoiceTest, PitchAndClipRateSetHowLongAVoicePlays) {
  struct Case {
    int clipRate;
    float pitch;
    int expectedFrames;  // of mixer output for a 4800-frame clip
  };
  // The length is 4800 * kRate / clipRate / pitch. At half the rate and pitch 1 each clip frame
  // covers two output frames, giving 9600; at full rate and pitch 3 it is 4800 / 3 = 1600.
  const Case cases[] = {
      {kRate, 1.0f, 4800}, {kRate, 2.0f, 2400},     {kRate, 0.5f, 9600},
      {kRate, 3.0f, 1600}, {kRate / 2, 1.0f, 9600}, {kRate / 2, 2.0f, 4800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clip at " << c.clipRate << " Hz, pitch " << c.pitch);
    // Clears out a voice that a failed case may have left, which would otherwise add to this
    // case's counts.
    mixer->StopAll();
    VoiceId voice =
        mixer->Play(audiotest::Constant(0.5f, 4800, c.clipRate), "Sound", 1.0f, c.pitch);
    ASSERT_TRUE(voice.IsValid());
    EXPECT_TRUE(mixer->IsPlaying(voice));
    // 20000 frames go well past the longest case, 9600, so the voice must have ended by the checks
    // that follow.
    EXPECT_EQ(AudibleFrames(20000), c.expectedFrames);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_EQ(mixer->PlayingCount(), 0);
  }
}

TEST_F(AudioVoiceTest, SlowerPitchInterpolatesBetweenFrames) {
  const int frames = 64;
  mixer->Play(audiotest::Ramp(frames), "Sound", 1.0f, 0.5f);
  // Output frame i reads clip position i / 2. Frame 3 reads 1.5, halfway between 1/64 and 2/64.
  // The render stops at frame 125, position 62.5, because beyond position 63 there is no next
  // frame to blend with.
  std::vector<float> left = audiotest::Left(audiotest::Render(*mixer, 2 * frames - 2));
  for (int i = 0; i < 2 * frames - 2; ++i) {
    ASSERT_NEAR(left[i], 0.5f * i / frames, 1e-6f) << i;
  }
}

TEST_F(AudioVoiceTest, PitchChangeWhilePlayingChangesSpeedFromThere) {
  VoiceId voice = mixer->Play(audiotest::Constant(0.5f, 4800), "Sound");
  audiotest::Render(*mixer, 1200);
  ASSERT_TRUE(mixer->SetPitch(voice, 2.0f));
  // 3600 clip frames remain after the first 1200, and at double speed they last 1800. A voice
  // restarted by SetPitch would give 2400.
  EXPECT_EQ(AudibleFrames(10000), 1800);
}

TEST_F(AudioVoiceTest, LoopingVoiceWrapsSeamlesslyUntilLoopIsTurnedOff) {
  const int frames = 100;
  VoiceId voice = mixer->Play(audiotest::Ramp(frames), "Sound", 1.0f, 1.0f, true);
  std::vector<float> left = audiotest::Left(audiotest::Render(*mixer, kRate));
  for (size_t i = 0; i < left.size(); ++i) {
    // Output 99 must be 0.99 and output 100 must be 0 again: a frame dropped or repeated at the
    // seam would shift the rest by 0.01, far more than the one 16-bit step allowed.
    ASSERT_NEAR(left[i], static_cast<float>(i % frames) / frames, 1.0f / AudioClip::kFullScale)
        << i;
  }
  EXPECT_TRUE(mixer->IsPlaying(voice));

  ASSERT_TRUE(mixer->SetLoop(voice, false));
  // One full clip length reaches the end from any position.
  audiotest::Render(*mixer, frames);
  EXPECT_FALSE(mixer->IsPlaying(voice));
}

TEST_F(AudioVoiceTest, LoopingAtAPitchThatSkipsPastTheEndKeepsPlaying) {
  VoiceId voice =
      mixer->Play(audiotest::Constant(0.5f, 3), "Sound", 1.0f, AudioMixer::kMaxPitch, true);
  std::vector<float> left = audiotest::Left(audiotest::Render(*mixer, 1000));
  // The read position must be brought back inside the three frames however far one step carries
  // it. Exact equality also catches blending with silence at the seam.
  for (float sample : left) ASSERT_EQ(sample, 0.5f);
  EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(AudioVoiceTest, VolumesAndOneShotScalesMultiplyAndVoicesAddUp) {
  auto clip = audiotest::Constant(0.8f, kRate);  // held to the nearest 16-bit step
  const float step = 1.0f / AudioClip::kFullScale;
  VoiceId shot = mixer->PlayOneShot(clip, "Sound", 0.5f);
  // The very first frame is already at full level: a new voice starts at its volume and does not
  // ramp up from zero.
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.4f, step);

  VoiceId second = mixer->PlayOneShot(clip, "Sound", 0.25f);
  VoiceId quiet = mixer->Play(clip, "Master", 0.125f);
  EXPECT_NE(shot, second);
  // The same clip plays three times at once with separate gains, 0.8 * (0.5 + 0.25 + 0.125) = 0.7.
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.4f + 0.2f + 0.1f, step);

  ASSERT_TRUE(mixer->SetVolume(quiet, 0.0f));
  ASSERT_TRUE(mixer->Stop(shot));
  EXPECT_FALSE(mixer->IsPlaying(shot));
  // Stopping takes effect at once, so the id is already stale and the second Stop reports false.
  EXPECT_FALSE(mixer->Stop(shot));
  // SetVolume ramps down over a block. After it, only the second shot's 0.8 * 0.25 = 0.2 is left,
  // although the quiet voice still holds a slot.
  audiotest::Render(*mixer, AudioMixer::kBlockFrames);
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.2f, 1e-5f);
}

TEST_F(AudioVoiceTest, FullPoolReplacesTheOldestOneShot) {
  auto clip = audiotest::Constant(0.01f, kRate);
  std::vector<VoiceId> shots;
  for (int i = 0; i < AudioMixer::kVoiceCount; ++i) {
    shots.push_back(mixer->PlayOneShot(clip, "Sound"));
    ASSERT_TRUE(shots.back().IsValid());
  }
  EXPECT_EQ(mixer->PlayingCount(), AudioMixer::kVoiceCount);

  VoiceId newest = mixer->PlayOneShot(clip, "Sound", 0.5f);
  ASSERT_TRUE(newest.IsValid());
  // The new shot takes over the slot of the first one started.
  EXPECT_EQ(newest.slot, shots[0].slot);
  EXPECT_FALSE(mixer->IsPlaying(shots[0]));
  EXPECT_TRUE(mixer->IsPlaying(shots[1]));
  EXPECT_EQ(mixer->PlayingCount(), AudioMixer::kVoiceCount);

  // The replaced voice's id no longer reaches the slot's new voice.
  EXPECT_FALSE(mixer->SetVolume(shots[0], 0.0f));
  // Slot and generation must both match. Without the generation, a caller holding the old id would
  // stop a sound it never started.
  EXPECT_FALSE(mixer->Stop(shots[0]));
  EXPECT_TRUE(mixer->IsPlaying(newest));

  VoiceId next = mixer->Play(clip, "Sound");
  // Play may replace a one-shot too. The choice goes by age and not slot number: the first slot
  // now holds the newest voice, so the second shot is the oldest.
  EXPECT_EQ(next.slot, shots[1].slot);
}

TEST_F(AudioVoiceTest, PoolOfStartedVoicesRefusesNewOnesUntilOneEnds) {
  auto clip = audiotest::Constant(0.01f, kRate);
  auto shortClip = audiotest::Constant(0.01f, 10);
  std::vector<VoiceId> voices;
  // Fills all slots but one with looping voices; the short clip below takes the last.
  for (int i = 0; i < AudioMixer::kVoiceCount - 1; ++i) {
    voices.push_back(mixer->Play(clip, "Music", 1.0f, 1.0f, true));
  }
  VoiceId ending = mixer->Play(shortClip, "Sound");
  LogCapture log;
  // Voices started by Play are never given up for a new sound, not even the short one about to
  // end. Both kinds of request fail, and each failure is logged.
  EXPECT_FALSE(mixer->Play(clip, "Sound").IsValid());
  EXPECT_FALSE(mixer->PlayOneShot(clip, "Sound").IsValid());
  EXPECT_EQ(log.Count("voices are busy"), 2);

  // 20 frames outlast the 10-frame clip, and its slot becomes free.
  audiotest::Render(*mixer, 20);
  EXPECT_FALSE(mixer->IsPlaying(ending));
  VoiceId late = mixer->PlayOneShot(clip, "Sound");
  ASSERT_TRUE(late.IsValid());
  // With one one-shot among them, a new voice takes its place rather than a looping one.
  VoiceId later = mixer->Play(clip, "Sound");
  EXPECT_EQ(later.slot, late.slot);
  for (VoiceId voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(AudioVoiceTest, BadRequestsAreLoggedAndStaleIdsAreHarmless) {
  LogCapture log;
  EXPECT_FALSE(mixer->Play(nullptr, "Sound").IsValid());
  EXPECT_TRUE(log.Contains("group 'Sound': no clip"));
  EXPECT_FALSE(mixer->PlayOneShot(audiotest::Constant(0.5f, 10), "Effects").IsValid());
  EXPECT_TRUE(log.Contains("clip 'constant': unknown group 'Effects'"));

  VoiceId voice = mixer->Play(audiotest::Constant(0.5f, kRate), "Sound");
  EXPECT_FALSE(mixer->SetGroup(voice, "Effects"));
  EXPECT_TRUE(log.Contains("unknown group 'Effects'"));
  ASSERT_TRUE(mixer->SetGroup(voice, "Music"));
  // Muting the group the voice came from proves the move: it would be silent if it were still in
  // Sound.
  mixer->SetFloat("SoundVolume", -80.0f);
  audiotest::Render(*mixer, AudioMixer::kBlockFrames);
  EXPECT_NEAR(audiotest::Render(*mixer, 1).front(), 0.5f, 1e-3f);

  const VoiceId never{};
  // Slots run from 0 to kVoiceCount - 1, so this is the first index past the end.
  const VoiceId outOfRange{AudioMixer::kVoiceCount, 1};
  // The last id has the right slot but the wrong generation, so it must miss the voice now playing
  // there.
  for (VoiceId stale : {never, outOfRange, VoiceId{voice.slot, voice.generation + 1}}) {
    EXPECT_FALSE(mixer->IsPlaying(stale));
    EXPECT_FALSE(mixer->Stop(stale));
    EXPECT_FALSE(mixer->SetPitch(stale, 2.0f));
    EXPECT_FALSE(mixer->SetLoop(stale, true));
  }
  EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(AudioVoiceTest, ZeroLengthClipEndsAtTheFirstRender) {
  VoiceId voice = mixer->Play(AudioClip::FromSamples("empty", {}, kRate), "Sound");
  // An empty clip is accepted, unlike a null one. The voice is valid until a render finds nothing
  // to read.
  ASSERT_TRUE(voice.IsValid());
  // Render fills its buffer with 99 beforehand, so zeros here mean the mixer wrote silence and did
  // not merely skip the voice.
  for (float sample : audiotest::Render(*mixer, 10)) ASSERT_EQ(sample, 0.0f);
  EXPECT_FALSE(mixer->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
