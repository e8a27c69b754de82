/*
 * Computes a mixer group's path and its linear gain, both built up through the chain of parents.
 */
#include "engine/audio/audioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : Object(name), mixer_(&mixer), parent_(parent) {
    path_ = parent ? parent->path() + "/" + name : name;
}

AudioMixerGroup::~AudioMixerGroup() = default;

void AudioMixerGroup::setVolumeDecibels(float db) {
    // std::clamp would let NaN through, so NaN leaves the volume as it was.
    if (std::isnan(db)) return;
    volumeDb_ = std::clamp(db, -80.0f, 20.0f);
}

float AudioMixerGroup::gain() const {
    // -80 dB is the mixer's floor and means silence.
    float g = volumeDb_ <= -80.0f ? 0.0f : std::pow(10.0f, volumeDb_ / 20.0f);
    // A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    return parent_ ? g * parent_->gain() : g;
}

}  // namespace engine
