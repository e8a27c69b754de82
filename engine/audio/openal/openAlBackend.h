// Sound output on OpenAL Soft. Each frame the audio system hands over the voices that sound;
// each voice plays on an AL source kept per game source (and one-shot) while it sounds, fed
// from an AL buffer made once per clip (16-bit, the clip's channels and rate). Gains arrive
// complete (volume, mixer group decibels, listener volume and pause, distance rolloff); the
// backend places each voice left or right: by its stereo pan, blended toward the direction of
// the source as the listener faces, by the source's spatial blend.
//
// Two ways to open: a real output device (`create`), or a loopback device (`createLoopback`)
// that mixes only when asked (`render`), for tests and for writing sound to a file without a
// sound card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audioBackend.h"

namespace engine {

class OpenAlBackend : public AudioBackend {
  public:
    // Null with `error` naming what failed (no device, no context).
    static std::unique_ptr<OpenAlBackend> create(std::string& error);
    // Stereo 16-bit at `sampleRate`, mixed by `render`. Null with `error` when the library
    // lacks the loopback extension.
    static std::unique_ptr<OpenAlBackend> createLoopback(int sampleRate, std::string& error);
    ~OpenAlBackend() override;

    std::string name() const override { return "OpenAL Soft"; }
    void submit(const std::vector<AudioVoice>& voices, double dspTime) override;

    // Loopback only: mixes `frames` stereo sample frames (interleaved, left first) onto `out`.
    bool render(int frames, std::vector<std::int16_t>& out);
    int sampleRate() const { return sampleRate_; }
    // AL sources sounding now.
    int voiceCount() const { return int(voices_.size()); }

  private:
    OpenAlBackend() = default;
    bool makeCurrent();
    unsigned bufferFor(const class AudioClip& clip);

    struct Voice {
        unsigned source = 0;
        const AudioClip* clip = nullptr;
        bool seen = false;
    };
    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    int sampleRate_ = 0;
    std::unordered_map<std::int64_t, Voice> voices_;
    std::unordered_map<int, unsigned> buffers_;  // by clip instance id
    void* renderSamples_ = nullptr;              // alcRenderSamplesSOFT
};

}  // namespace engine
