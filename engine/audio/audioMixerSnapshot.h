// A stored set of values for a mixer's exposed parameters. `transitionTo` moves the mixer from
// its current values to this snapshot's over the given seconds of the mixer's clock.
#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace engine {

class AudioMixer;

class AudioMixerSnapshot : public Object {
  public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name);

    AudioMixer* audioMixer() const { return mixer_; }

    // The value this snapshot gives a parameter; parameters it does not name keep theirs.
    void setValue(const std::string& parameter, float value);
    bool getValue(const std::string& parameter, float& value) const;
    const std::map<std::string, float>& values() const { return values_; }

    // Seconds <= 0 switches at once.
    void transitionTo(float seconds);

  private:
    AudioMixer* mixer_;
    std::map<std::string, float> values_;
};

}  // namespace engine
