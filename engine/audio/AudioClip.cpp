/*
 * Builds immutable 16-bit clips from WAV files or float samples. Loading decodes through SDL,
 * converts format and channel count in one pass, trims to whole frames and only then constructs
 * the clip; generated samples are scaled and clamped directly. Failures are logged and give a null
 * pointer, so a constructed clip has one or two channels.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {
namespace {

void LogFailure(const std::string& path, const std::string& why) {
  Debug::Log("AudioClip: cannot load WAV file '" + path + "': " + why);
}

// Converts SDL's decoded WAV buffer to 16-bit samples with `channels` channels at the file's
// own rate.
bool ConvertTo16Bit(const SDL_AudioSpec& spec, const Uint8* buffer, Uint32 length, int channels,
                    std::vector<std::int16_t>& out, std::string& error) {
  SDL_AudioCVT convert;
  // Source and target rates are both spec.freq, so only format and channel count can change. The
  // result is negative on error, 0 when nothing needs converting and 1 otherwise.
  const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq,
                                       AUDIO_S16SYS, static_cast<Uint8>(channels), spec.freq);
  if (needed < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
  // the input.
  std::vector<Uint8> bytes(static_cast<size_t>(length) * std::max(convert.len_mult, 1));
  std::copy_n(buffer, length, bytes.begin());
  convert.buf = bytes.data();
  convert.len = static_cast<int>(length);
  // Set by hand because SDL_ConvertAudio is skipped when the formats already match, and the output
  // size below is read from here.
  convert.len_cvt = static_cast<int>(length);
  if (needed > 0 && SDL_ConvertAudio(&convert) != 0) {
    error = SDL_GetError();
    return false;
  }
  out.resize(static_cast<size_t>(convert.len_cvt) / sizeof(std::int16_t));
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
  return true;
}

}  // namespace

// samples_ counts frames, so 6 stereo values make 3. It reads data_, which is declared earlier and
// therefore already filled; channels must not be 0.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency)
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
  std::vector<std::int16_t> data;
  std::string error;
  bool converted = ConvertTo16Bit(spec, buffer, length, channels, data, error);
  // The conversion worked on its own copy, so SDL's buffer is released here once for both success
  // and failure.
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
  // Drops a trailing partial frame: 7 stereo values become 6, keeping left and right paired.
  data.resize(data.size() - data.size() % static_cast<size_t>(channels));
  // The constructor is private, which rules out std::make_shared.
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), std::move(data), channels, spec.freq));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> mono,
                                                  int rate) {
  if (rate <= 0) {
    Debug::Log("AudioClip: clip '" + name + "' needs a positive sample rate, got " +
               std::to_string(rate));
    return nullptr;
  }
  std::vector<std::int16_t> samples(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) {
    const float scaled = std::lround(std::clamp(mono[i], -1.0f, 1.0f) * kFullScale);
    // An input of 1.0 scales to 32768, one above the 16-bit maximum, so it is capped at 32767;
    // -1.0 gives -32768, which fits.
    samples[i] = static_cast<std::int16_t>(std::min(scaled, kFullScale - 1.0f));
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), 1, rate));
}

}  // namespace engine
