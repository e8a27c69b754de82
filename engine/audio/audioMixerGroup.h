// A bus of a mixer: sources routed to it are attenuated by its volume and by every parent's
// ("Master/Music" is heard at Music's volume times Master's). Owned by its mixer.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
  public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
    ~AudioMixerGroup() override;

    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/Music": the names from the root down.
    const std::string& path() const { return path_; }

    // Attenuation in decibels, -80 (silent) .. 20.
    float volumeDecibels() const { return volumeDb_; }
    void setVolumeDecibels(float db);
    // Linear gain of this group and its parents.
    float gain() const;

  private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string path_;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
