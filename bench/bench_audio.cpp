#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace {

using engine::AudioClip;
using engine::AudioFormat;
using engine::AudioMixer;

std::shared_ptr<AudioClip> Tone(float hertz) {
  std::vector<float> samples(AudioFormat::kSampleRate);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] =
        0.02f * std::sin(2.0f * std::numbers::pi_v<float> * hertz * i / AudioFormat::kSampleRate);
  }
  return AudioClip::FromSamples("tone", std::move(samples), AudioFormat::kSampleRate);
}

// One audio callback's worth of work: 1024 frames with the given number of looping voices,
// half on "Sound" and half on the filtered "Music" group, at pitches that need interpolation.
void BM_Render1024Frames(benchmark::State& state) {
  auto mixer = AudioMixer::Create(engine::AudioMixerSettings::Default());
  auto clip = Tone(440.0f);
  const int voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    mixer->Play(clip, i % 2 ? "Music" : "Sound", 0.5f, 0.75f + 0.03f * i, true);
  }
  mixer->SetFloat("MusicLowpass", 100.0f);
  std::vector<float> out(1024 * AudioFormat::kChannels);
  for (auto _ : state) {
    mixer->Render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024 * voices);
}
BENCHMARK(BM_Render1024Frames)->Arg(1)->Arg(32)->Arg(64);

}  // namespace
