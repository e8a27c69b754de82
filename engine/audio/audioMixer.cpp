/*
 * Keeps a tree of volume groups, a set of snapshots and named parameters that may drive a group's
 * volume. Each parameter has a snapshot value, which transitions move, and an optional override
 * from `setFloat`, which wins while it is set. `transitionTo` records start and target values,
 * `advance` blends between them over time, and `apply` passes the winning value to the group.
 */
#include "engine/audio/audioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioMixerGroup.h"
#include "engine/audio/audioMixerSnapshot.h"
#include "engine/audio/audioSystem.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

// The master group comes first and without a parent, as the root that `addGroup` builds from; the
// first snapshot makes `current_` valid from the start.
AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, "Snapshot"));
    current_ = snapshots_.front().get();
}

AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::create(const std::string& name) {
    Engine* engine = Engine::current();
    if (!engine) {
        Debug::logWarning("AudioMixer::create: no running engine to own '" + name + "'");
        return nullptr;
    }
    AudioMixer& mixer = engine->createAsset<AudioMixer>(name);
    engine->system<AudioSystem>().addMixer(mixer);
    return &mixer;
}

AudioMixerGroup* AudioMixer::addGroup(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string full = path;
    if (full != "Master" && full.rfind("Master/", 0) != 0) full = "Master/" + full;
    // `findGroup` falls back to bare names, so the full path is compared again before the group is
    // reused.
    if (AudioMixerGroup* existing = findGroup(full); existing && existing->path() == full)
        return existing;
    AudioMixerGroup* parent = masterGroup();
    size_t start = 7;  // past "Master/"
    // Walks the path one part at a time and creates what is missing: "Music/Battle" becomes
    // "Master/Music/Battle", giving "Music" and then "Battle" beneath it. The `<=` lets a trailing
    // slash reach the empty-name check, so "Music/" returns null; groups made for earlier parts
    // stay.
    while (start <= full.size()) {
        const size_t slash = full.find('/', start);
        const std::string name =
            full.substr(start, slash == std::string::npos ? slash : slash - start);
        if (name.empty()) return nullptr;
        const std::string childPath = parent->path() + "/" + name;
        AudioMixerGroup* child = nullptr;
        for (const auto& g : groups_)
            if (g->path() == childPath) child = g.get();
        if (!child) {
            groups_.push_back(std::make_unique<AudioMixerGroup>(*this, name, parent));
            child = groups_.back().get();
        }
        parent = child;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parent;
}

AudioMixerGroup* AudioMixer::findGroup(const std::string& pathOrName) const {
    // Full paths are tried across all groups first, so a group whose bare name equals the text
    // cannot hide an exact path. Among equal names the earliest created wins.
    for (const auto& g : groups_)
        if (g->path() == pathOrName) return g.get();
    for (const auto& g : groups_)
        if (g->name() == pathOrName) return g.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::findMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : groups_) {
        const std::string& p = g->path();
        // The added slash keeps the match on whole parts: "Master/Music" finds itself and
        // "Master/Music/Battle", but not "Master/MusicBox".
        if (p == subPath || p.rfind(subPath + "/", 0) == 0 || g->name() == subPath)
            out.push_back(g.get());
    }
    return out;
}

bool AudioMixer::exposeParameter(const std::string& name, AudioMixerGroup& group) {
    if (name.empty() || find(name) || group.audioMixer() != this) return false;
    parameters_.push_back({name, &group, group.volumeDecibels(), std::nullopt});
    // Each existing snapshot gets the current volume, so moving to one that was never edited
    // leaves this group as it is.
    for (auto& s : snapshots_) s->setValue(name, group.volumeDecibels());
    return true;
}

bool AudioMixer::exposeParameter(const std::string& name, float defaultValue) {
    if (name.empty() || find(name) || !std::isfinite(defaultValue)) return false;
    // Without a group the value drives nothing here; it is stored, blended by transitions and read
    // back with `getFloat`.
    parameters_.push_back({name, nullptr, defaultValue, std::nullopt});
    for (auto& s : snapshots_) s->setValue(name, defaultValue);
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (const auto& p : parameters_) out.push_back(p.name);
    return out;
}

AudioMixer::Parameter* AudioMixer::find(const std::string& name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::find(const std::string& name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Group volumes are held between -80 and 20 decibels, so 25 becomes 20. Parameters without a group
// have no known range and pass unchanged.
float AudioMixer::clampFor(const Parameter& parameter, float value) {
    return parameter.group ? std::clamp(value, -80.0f, 20.0f) : value;
}

void AudioMixer::apply(Parameter& parameter) {
    if (parameter.group)
        parameter.group->setVolumeDecibels(parameter.override.value_or(parameter.snapshotValue));
}

bool AudioMixer::setFloat(const std::string& name, float value) {
    Parameter* p = find(name);
    if (!p) return false;
    if (!std::isfinite(value)) {
        Debug::logWarning("AudioMixer::setFloat: '" + name + "' of '" + this->name() +
                          "' refused a value that is not a number");
        return false;
    }
    // The snapshot value stays untouched beneath the override, and a running transition goes on
    // moving it unheard.
    p->override = clampFor(*p, value);
    apply(*p);
    return true;
}

bool AudioMixer::getFloat(const std::string& name, float& value) const {
    const Parameter* p = find(name);
    if (!p) return false;
    value = p->override.value_or(p->snapshotValue);
    return true;
}

bool AudioMixer::clearFloat(const std::string& name) {
    Parameter* p = find(name);
    if (!p) return false;
    // Falls back to the snapshot value as it is now, which may be partway through a transition.
    p->override.reset();
    apply(*p);
    return true;
}

AudioMixerSnapshot* AudioMixer::addSnapshot(const std::string& name) {
    if (AudioMixerSnapshot* existing = findSnapshot(name)) return existing;
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, name));
    // A new snapshot copies the snapshot values, not the overrides, so a temporary `setFloat` is
    // not captured.
    for (const auto& p : parameters_) snapshots_.back()->setValue(p.name, p.snapshotValue);
    return snapshots_.back().get();
}

AudioMixerSnapshot* AudioMixer::findSnapshot(const std::string& name) const {
    for (const auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void AudioMixer::transitionTo(AudioMixerSnapshot& snapshot, float seconds) {
    if (snapshot.audioMixer() != this) return;
    current_ = &snapshot;
    Transition t;
    for (const auto& p : parameters_) {
        // Starts from the present value, so a parameter for which the snapshot supplies nothing
        // stays where it is.
        float target = p.snapshotValue;
        snapshot.getValue(p.name, target);
        // Taking the present value lets a transition that replaces an unfinished one continue from
        // the point reached, without a jump.
        t.from.push_back(p.snapshotValue);
        t.to.push_back(clampFor(p, target));
    }
    // A negative, infinite or NaN time becomes 0, and the zero-length transition is then completed
    // at once by the `advance` call below.
    t.duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    transition_ = std::move(t);
    if (transition_->duration == 0) advance(0, 0);
}

void AudioMixer::advance(double scaledSeconds, double unscaledSeconds) {
    if (!transition_) return;
    Transition& t = *transition_;
    t.elapsed += updateMode == AudioMixerUpdateMode::Normal ? scaledSeconds : unscaledSeconds;
    const double f = t.duration <= 0 ? 1.0 : std::min(1.0, t.elapsed / t.duration);
    // A parameter exposed during a transition has no entry in `from` and `to`; the second bound
    // leaves it out.
    for (size_t i = 0; i < parameters_.size() && i < t.from.size(); ++i) {
        Parameter& p = parameters_[i];
        // From -20 to 0 over 2 seconds, 0.5 seconds gives f = 0.25 and a value of -15. At the end
        // the target is assigned directly, so rounding cannot leave it slightly off.
        p.snapshotValue =
            f >= 1.0 ? t.to[i] : static_cast<float>(t.from[i] + (t.to[i] - t.from[i]) * f);
        apply(p);
    }
    // Must come last, since `t` refers to the object released here.
    if (f >= 1.0) transition_.reset();
}

}  // namespace engine
