#pragma once

namespace engine {

// Registers the audio module for content: the AudioClip loader for ".wav" files, the mixer
// asset AudioMixerAsset with its group and exposed-parameter records and the
// AudioMixerTarget enum, and the AudioSource component (Play and Stop callable by name).
// Registering again replaces the earlier descriptions.
void RegisterAudioTypes();

}  // namespace engine
