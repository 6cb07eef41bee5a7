#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

void LogFailure(const std::string& path, const std::string& why) {
  Debug::Log("AudioClip: cannot load WAV file '" + path + "': " + why);
}

// Converts SDL's decoded WAV buffer to float at the mixer's rate with `channels` channels.
bool ConvertToMixerFormat(const SDL_AudioSpec& spec, const Uint8* buffer, Uint32 length,
                          int channels, std::vector<float>& out, std::string& error) {
  SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                               channels, AudioFormat::kSampleRate);
  if (!stream) {
    error = SDL_GetError();
    return false;
  }
  // The resampler holds back the last few hundred frames it was given, even through a flush, so
  // the clip is followed by a tail of silence and the result cut to the converted length.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  const int64_t inFrames = length / frameBytes;
  const size_t expected = static_cast<size_t>(
      (inFrames * AudioFormat::kSampleRate + spec.freq / 2) / spec.freq * channels);
  std::vector<Uint8> tail(static_cast<size_t>(frameBytes) * (spec.freq / 10 + 1), spec.silence);
  bool ok = SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
            SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  // The stream hands out its converted frames in pieces; read until it has none left.
  while (ok) {
    int bytes = SDL_AudioStreamAvailable(stream);
    if (bytes <= 0) break;
    size_t had = out.size();
    out.resize(had + static_cast<size_t>(bytes) / sizeof(float));
    int got = SDL_AudioStreamGet(stream, out.data() + had, bytes);
    ok = got >= 0;
    if (ok) out.resize(had + static_cast<size_t>(got) / sizeof(float));
  }
  if (ok) out.resize(std::min(out.size(), expected));
  if (!ok) error = SDL_GetError();
  SDL_FreeAudioStream(stream);
  return ok;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      samples_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    LogFailure(path, SDL_GetError());
    return nullptr;
  }
  int channels = spec.channels == 1 ? 1 : 2;
  std::vector<float> data;
  std::string error;
  bool converted = ConvertToMixerFormat(spec, buffer, length, channels, data, error);
  SDL_FreeWAV(buffer);
  if (!converted) {
    LogFailure(path, "conversion failed: " + error);
    return nullptr;
  }
  if (data.size() < static_cast<size_t>(channels)) {
    LogFailure(path, "it holds no samples");
    return nullptr;
  }
  std::string name = std::filesystem::path(path).stem().string();
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), std::move(data), channels, AudioFormat::kSampleRate));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> mono,
                                                  int rate) {
  if (rate <= 0) {
    Debug::Log("AudioClip: clip '" + name + "' needs a positive sample rate, got " +
               std::to_string(rate));
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(mono), 1, rate));
}

}  // namespace engine
