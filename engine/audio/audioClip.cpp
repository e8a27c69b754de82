/*
 * Creates sound clips and copies samples in and out of them. The `create` functions validate the
 * format before anything is allocated and need a running engine, which owns the clip. Samples lie
 * interleaved in one buffer of `samples_` times `channels_` floats, so offsets given in frames are
 * scaled by the channel count before indexing.
 */
#include "engine/audio/audioClip.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

// Bad arguments become 0 frames, 1 channel or 44100 Hz, so `length` never divides by zero. `data_`
// is sized from the members set before it, which relies on their declaration order.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name)),
      samples_(lengthSamples > 0 ? lengthSamples : 0),
      channels_(channels > 0 ? channels : 1),
      frequency_(frequency > 0 ? frequency : 44100),
      data_(static_cast<size_t>(samples_) * static_cast<size_t>(channels_), 0.0f) {}

AudioClip* AudioClip::create(const std::string& name, int lengthSamples, int channels,
                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        Debug::logWarning("AudioClip::create: '" + name + "' needs positive length (" +
                          std::to_string(lengthSamples) + "), channels (" +
                          std::to_string(channels) + ") and frequency (" +
                          std::to_string(frequency) + ")");
        return nullptr;
    }
    // Channel counts beyond 8 or rates beyond 384 kHz are not sound: refuse rather than
    // allocate gigabytes for a typo.
    if (channels > maxChannels || frequency > maxFrequency) {
        Debug::logWarning("AudioClip::create: '" + name + "' has an unsupported format (" +
                          std::to_string(channels) + " channels, " + std::to_string(frequency) +
                          " Hz)");
        return nullptr;
    }
    Engine* engine = Engine::current();
    if (!engine) {
        Debug::logWarning("AudioClip::create: no running engine to own '" + name + "'");
        return nullptr;
    }
    // One made while a level plays goes with the level once nothing holds it.
    return &engine->createSceneAsset<AudioClip>(name, lengthSamples, channels, frequency);
}

AudioClip* AudioClip::create(const std::string& name, const std::vector<float>& data, int channels,
                             int frequency) {
    // Integer division drops a partial frame: 7 floats in 2 channels give 3 frames, and `setData`
    // then stores the first 6 floats. Empty data gives 0 frames, which the other `create` refuses.
    const int frames = channels > 0 ? static_cast<int>(data.size() / channels) : 0;
    AudioClip* clip = create(name, frames, channels, frequency);
    if (clip) clip->setData(data, 0);
    return clip;
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

bool AudioClip::getData(std::vector<float>& data, int offsetSamples) const {
    if (data_.empty() || data.empty()) {
        Debug::logWarning("AudioClip::getData: '" + name() +
                          "' has no data or the buffer is empty");
        return false;
    }
    const size_t total = data_.size();
    // A negative offset counts as 0 and a large one wraps: frame 5 of a 4-frame stereo clip is
    // frame 1, index 2. The modulo cannot divide by zero, as a non-empty `data_` means `samples_`
    // is positive.
    size_t at = (static_cast<size_t>(offsetSamples < 0 ? 0 : offsetSamples) % samples_) *
                static_cast<size_t>(channels_);
    for (float& value : data) {
        value = data_[at];
        // A buffer longer than the clip is filled by repeating the clip.
        at = (at + 1) % total;
    }
    return true;
}

bool AudioClip::setData(const std::vector<float>& data, int offsetSamples) {
    if (data_.empty()) {
        Debug::logWarning("AudioClip::setData: '" + name() + "' has no samples");
        return false;
    }
    const size_t total = data_.size();
    size_t at = (static_cast<size_t>(offsetSamples < 0 ? 0 : offsetSamples) % samples_) *
                static_cast<size_t>(channels_);
    // Stops after one full pass, so longer input does not wrap around and overwrite its own first
    // samples.
    const size_t count = data.size() < total ? data.size() : total;
    for (size_t i = 0; i < count; ++i) {
        data_[at] = data[i];
        at = (at + 1) % total;
    }
    return true;
}

}  // namespace engine
