#pragma once

namespace content {

// "Prefabs/Audio/AudioLibrary": the clip library of the audio service.
void RegisterAudioLibrary();

}  // namespace content
