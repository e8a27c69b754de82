// Where sound goes. The audio system advances every source itself and hands the backend the
// voices that sound this frame; a backend only turns them into output. The headless backend
// (the default) outputs nothing and remembers the last frame's voices for inspection; an output
// backend (SDL2) would mix them from the clips' samples.
#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct AudioVoice {
    const AudioClip* clip = nullptr;
    double position = 0;  // seconds into the clip
    float pitch = 1.0f;
    float gain = 1.0f;  // effective volume, 0..
    float pan = 0.0f;   // -1 left .. 1 right
    bool loop = false;
    int sourceId = 0;  // instance id of the AudioSource
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // Called once per frame after the sources advanced; `dspTime` is the audio clock.
    virtual void submit(const std::vector<AudioVoice>& voices, double dspTime) = 0;
};

}  // namespace engine
