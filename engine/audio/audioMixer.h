// A mixer asset: a tree of groups under "Master", exposed parameters in decibels and snapshots.
//
// An exposed parameter is either bound to a group's volume (setting it attenuates the group) or
// free (a stored value). Its value is the override set with `setFloat` when there is one, else
// the value the snapshots give it (interpolated during a transition). `clearFloat` hands the
// parameter back to the snapshots. Unknown names are refused (false) without a warning, so game
// code can probe for parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class AudioMixerGroup;
class AudioMixerSnapshot;

// Which clock transitions follow: game time (stops at time scale 0) or real time.
enum class AudioMixerUpdateMode { Normal, UnscaledTime };

class AudioMixer : public Object {
  public:
    explicit AudioMixer(std::string name);
    ~AudioMixer() override;

    // A mixer owned by the current engine, with the group "Master" and the snapshot "Snapshot".
    static AudioMixer* create(const std::string& name);

    AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::Normal;

    AudioMixerGroup* masterGroup() const { return groups_.front().get(); }
    // Adds a group by path ("Master/Music", or "Music" for a child of Master), creating missing
    // parents; an existing path returns its group.
    AudioMixerGroup* addGroup(const std::string& path);
    // Exact path ("Master/Music") or, failing that, the first group of that name.
    AudioMixerGroup* findGroup(const std::string& pathOrName) const;
    // Groups whose path is `subPath` or lies under it, or whose name is `subPath`.
    std::vector<AudioMixerGroup*> findMatchingGroups(const std::string& subPath) const;

    // Exposes a parameter bound to `group`'s volume (its current volume is the default value).
    bool exposeParameter(const std::string& name, AudioMixerGroup& group);
    // Exposes a free parameter.
    bool exposeParameter(const std::string& name, float defaultValue);
    std::vector<std::string> exposedParameters() const;

    bool setFloat(const std::string& name, float value);
    bool getFloat(const std::string& name, float& value) const;
    bool clearFloat(const std::string& name);

    // A snapshot holding the parameters' current snapshot values; an existing name returns it.
    AudioMixerSnapshot* addSnapshot(const std::string& name);
    AudioMixerSnapshot* findSnapshot(const std::string& name) const;
    // The snapshot last transitioned to (the first one at start).
    AudioMixerSnapshot* currentSnapshot() const { return current_; }
    void transitionTo(AudioMixerSnapshot& snapshot, float seconds);
    bool inTransition() const { return transition_.has_value(); }

    // Called by the audio system each frame with the seconds of each clock.
    void advance(double scaledSeconds, double unscaledSeconds);

  private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group = nullptr;  // null for a free parameter
        float snapshotValue = 0;
        std::optional<float> override;
    };
    struct Transition {
        std::vector<float> from, to;
        double duration = 0, elapsed = 0;
    };

    Parameter* find(const std::string& name);
    const Parameter* find(const std::string& name) const;
    void apply(Parameter& parameter);
    static float clampFor(const Parameter& parameter, float value);

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<Parameter> parameters_;
    AudioMixerSnapshot* current_ = nullptr;
    std::optional<Transition> transition_;
};

}  // namespace engine
