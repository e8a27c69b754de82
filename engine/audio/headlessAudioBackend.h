// The default backend: no device, no mixing; the last frame's voices are kept for tests and
// diagnostics.
#pragma once

#include "engine/audio/audioBackend.h"

namespace engine {

class HeadlessAudioBackend : public AudioBackend {
  public:
    std::string name() const override { return "headless"; }
    void submit(const std::vector<AudioVoice>& voices, double dspTime) override {
        lastVoices_ = voices;
        lastDspTime_ = dspTime;
        ++frames_;
    }

    const std::vector<AudioVoice>& lastVoices() const { return lastVoices_; }
    double lastDspTime() const { return lastDspTime_; }
    long frames() const { return frames_; }

  private:
    std::vector<AudioVoice> lastVoices_;
    double lastDspTime_ = 0;
    long frames_ = 0;
};

}  // namespace engine
