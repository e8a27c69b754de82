/*
 * Stores parameter values by name and leaves the transition itself to the mixer.
 */
#include "engine/audio/audioMixerSnapshot.h"

#include <cmath>

#include "engine/audio/audioMixer.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::string name)
    : Object(std::move(name)), mixer_(&mixer) {}

void AudioMixerSnapshot::setValue(const std::string& parameter, float value) {
    // A NaN or infinite value is dropped, and a value stored earlier stays.
    if (std::isfinite(value)) values_[parameter] = value;
}

bool AudioMixerSnapshot::getValue(const std::string& parameter, float& value) const {
    auto it = values_.find(parameter);
    // For a parameter the snapshot does not name, `value` is left untouched.
    if (it == values_.end()) return false;
    value = it->second;
    return true;
}

void AudioMixerSnapshot::transitionTo(float seconds) {
    mixer_->transitionTo(*this, seconds);
}

}  // namespace engine
