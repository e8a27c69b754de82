// A sound asset: interleaved float samples in [-1, 1] with a sample rate and channel count.
// Clips are engine-owned assets (`Ref<AudioClip>` reads null once the engine is gone); one made
// while a loaded scene is active is freed after that scene is unloaded once no Ref holds it.
// They come from files (AudioClipLoader) or are generated in code with `create`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioClip : public Object {
  public:
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);

    // Channel counts and rates above these are not sound: refused rather than allocated.
    static constexpr int maxChannels = 8;
    static constexpr int maxFrequency = 384000;

    // A silent clip of `lengthSamples` sample frames per channel, owned by the current engine.
    // Non-positive sizes or rates are refused with a warning (null).
    static AudioClip* create(const std::string& name, int lengthSamples, int channels,
                             int frequency);
    // A clip holding `data` (interleaved; a trailing partial frame is dropped).
    static AudioClip* create(const std::string& name, const std::vector<float>& data, int channels,
                             int frequency);

    // Seconds: samples / frequency.
    float length() const;
    // Sample frames per channel.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    // Copies interleaved samples starting at sample frame `offsetSamples`, wrapping around the
    // clip's end as the platform does; false (with a warning) for an empty clip or buffer.
    bool getData(std::vector<float>& data, int offsetSamples) const;
    // Writes interleaved samples from sample frame `offsetSamples`, wrapping likewise; values are
    // stored as given (clamping happens at output).
    bool setData(const std::vector<float>& data, int offsetSamples);

    // Direct read access for backends.
    const std::vector<float>& rawData() const { return data_; }

  private:
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

}  // namespace engine
