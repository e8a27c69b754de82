// How an audio element plays: not at all, through an engine audio source, or through the
// external audio player that a project plugs in on the audio manager's object.
#pragma once

#include <cstdint>

namespace Trelvik::Audio {

enum class AudioPlayMethod : std::int32_t { None = 0, EngineAudio = 1, External = 2 };

}  // namespace Trelvik::Audio
