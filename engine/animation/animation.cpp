/*
 * Keeps a list of named clip states and blends the enabled ones into one pose per frame. play(),
 * crossFade() and blend() only set flags, weights and fade rates on the states; step() later moves
 * time and weight, samples the clips, writes the pose and sends the events. The component joins
 * the AnimationSystem when enabled and leaves it when disabled, and its states keep their time in
 * between.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animationClip.h"
#include "engine/animation/animationSystem.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/math/mathf.h"

namespace engine {

// pose_ and registered_ are left out on purpose: a copy binds to its own transform in awake() and
// registers itself in onEnable(). States are copied with their time and weight, so a copy of a
// playing component is playing too.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      states_(other.states_) {}

// The returned pointer points into states_, so it holds only until a state is next added or
// removed.
AnimationState* Animation::addClip(AnimationClip* c, std::string name) {
    if (!c) return nullptr;
    if (name.empty()) name = c->name();
    AnimationState* s = state(name);
    if (!s) {
        states_.push_back(AnimationState{});
        s = &states_.back();
        s->name = std::move(name);
    }
    // For a name that exists, only clip and wrap mode change; time, weight and enabled stay, so a
    // playing state carries on with the new clip.
    s->clip = c;
    s->wrapMode = wrapMode;
    return s;
}

void Animation::removeClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationState& s) { return s.name == name; });
}

AnimationState* Animation::state(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::play() {
    if (AnimationClip* c = clip.get()) {
        // The default clip may have been assigned after awake(), so its state is made on demand.
        if (!state(c->name())) addClip(c);
        return play(c->name());
    }
    return !states_.empty() && play(states_.front().name);
}

bool Animation::play(std::string_view name) {
    // Looked up before anything changes, so an unknown name leaves the current playback running.
    AnimationState* target = state(name);
    if (!target) {
        Debug::logWarning("Animation '" + sceneObject().name() + "': no clip named '" +
                          std::string(name) + "'");
        return false;
    }
    for (AnimationState& s : states_)
        if (&s != target && s.enabled) stopState(s);
    target->enabled = true;
    target->weight = 1.0f;
    target->targetWeight = 1.0f;
    // Cancels a fade in progress, which would otherwise go on changing the weight in step().
    target->fadeSpeed = 0.0f;
    target->stopWhenFaded = false;
    return true;
}

void Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* target = state(name);
    if (!target) {
        Debug::logWarning("Animation '" + sceneObject().name() + "': no clip named '" +
                          std::string(name) + "'");
        return;
    }
    // Weight per second: 0.25 s gives 4. Zero stands for an immediate change, as step() moves no
    // weight at rate 0.
    const float rate = fadeLength > 0.0f ? 1.0f / fadeLength : 0.0f;
    for (AnimationState& s : states_) {
        if (&s == target || !s.enabled) continue;
        s.targetWeight = 0.0f;
        s.fadeSpeed = rate;
        s.stopWhenFaded = true;
        if (rate == 0.0f) stopState(s);
    }
    // A state already playing fades on from its present weight; only a newly started one begins at
    // 0.
    if (!target->enabled) target->weight = 0.0f;
    target->enabled = true;
    target->targetWeight = 1.0f;
    target->stopWhenFaded = false;
    target->fadeSpeed = rate;
    if (rate == 0.0f) target->weight = 1.0f;
}

void Animation::blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* target = state(name);
    if (!target) return;
    if (!target->enabled) target->weight = 0.0f;
    target->enabled = true;
    target->targetWeight = Mathf::clamp01(targetWeight);
    // A state blended down to 0 therefore stays enabled: its time still advances and its events
    // still fire.
    target->stopWhenFaded = false;
    target->fadeSpeed = fadeLength > 0.0f ? 1.0f / fadeLength : 0.0f;
    if (target->fadeSpeed == 0.0f) target->weight = target->targetWeight;
}

void Animation::stopState(AnimationState& s) {
    s.enabled = false;
    s.weight = 0.0f;
    // Rewinds as well, so the next play() starts from the beginning unless the caller sets a time.
    s.time = 0.0f;
    s.fadeSpeed = 0.0f;
    s.stopWhenFaded = false;
}

void Animation::stop() {
    for (AnimationState& s : states_) stopState(s);
}
void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) stopState(*s);
}
void Animation::rewind() {
    for (AnimationState& s : states_) s.time = 0.0f;
}
void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->time = 0.0f;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.enabled; });
}
bool Animation::isPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

void Animation::awake() {
    if (AnimationClip* c = clip.get(); c && !state(c->name())) addClip(c);
    pose_.reset(&transform());
}

void Animation::onEnable() {
    if (Engine* e = Engine::current()) {
        e->system<AnimationSystem>().add(*this);
        registered_ = true;
    }
    // A state that is already enabled, from a copy or from before a disable, is not restarted.
    if (playAutomatically && clip && !isPlaying()) play();
}

void Animation::onDisable() {
    // onDestroy() calls this again after a normal disable; the flag makes the second call do
    // nothing.
    if (!registered_) return;
    registered_ = false;
    if (Engine* e = Engine::current())
        if (auto* s = e->findSystem<AnimationSystem>()) s->remove(*this);
}

void Animation::onDestroy() {
    onDisable();
}

void Animation::step(float dt) {
    if (pose_.root() != &transform()) pose_.reset(&transform());
    struct Sampled {
        const AnimationClip* clip;
        float time;
        float weight;
    };
    std::vector<Sampled> samples;
    std::vector<std::pair<const AnimationClip*, const AnimationEvent*>> events;
    std::vector<const AnimationEvent*> crossed;
    for (AnimationState& s : states_) {
        const AnimationClip* c = s.clip.get();
        if (!s.enabled || !c) continue;
        // Fades.
        if (s.fadeSpeed > 0.0f) {
            s.weight = Mathf::moveTowards(s.weight, s.targetWeight, s.fadeSpeed * dt);
            if (s.weight == s.targetWeight) s.fadeSpeed = 0.0f;
        }
        // A state that has faded out leaves here and adds neither a sample nor events this frame.
        if (s.stopWhenFaded && s.weight <= 0.0f) {
            stopState(s);
            continue;
        }
        const float len = c->length;
        const double from = s.time;
        double to = from + static_cast<double>(s.speed) * dt;
        const AnimationWrapMode mode = s.effectiveWrapMode();
        bool finished = false;
        // Only the end in the direction of play finishes a state: a backward one starting at time
        // = length runs on until it reaches 0, and speed 0 never finishes.
        if (mode == AnimationWrapMode::Once && len > 0.0f && (to >= len || to <= 0.0) &&
            s.speed != 0.0f && ((s.speed > 0.0f && to >= len) || (s.speed < 0.0f && to <= 0.0)))
            finished = true;
        crossed.clear();
        if (mode == AnimationWrapMode::Loop) {
            // Event times repeat every cycle.
            c->collectEvents(from, to, crossed, true);
        } else {
            // Playback past the ends does not repeat events; an event at an end fires once.
            const double lo = -1e-4, hi = len + 1e-4;
            // With length 1, a step from 1.5 to 1.6 clamps to 1.0001 at both ends, leaving an
            // empty span.
            c->collectEvents(std::clamp(from, lo, hi), std::clamp(to, lo, hi), crossed);
        }
        for (const AnimationEvent* e : crossed) events.emplace_back(c, e);

        // Stored unwrapped; only the sampling time below is folded into the clip.
        s.time = static_cast<float>(to);
        if (finished) {
            const float endTime = s.speed > 0.0f ? len : 0.0f;
            // Sampled exactly at the end before stopState() clears the weight, so a step that
            // overshoots still leaves the bones in the final pose.
            samples.push_back({c, endTime, s.weight});
            stopState(s);
            continue;
        }
        // For length 2 and time 2.5, Loop samples at 0.5, PingPong at 1.5 and the default at 2.
        float sampleAt = s.time;
        switch (mode) {
            case AnimationWrapMode::Loop:
                sampleAt = len > 0.0f ? Mathf::repeat(s.time, len) : 0.0f;
                break;
            case AnimationWrapMode::PingPong:
                sampleAt = len > 0.0f ? Mathf::pingPong(s.time, len) : 0.0f;
                break;
            default:
                sampleAt = Mathf::clamp(s.time, 0.0f, len);
                break;
        }
        samples.push_back({c, sampleAt, s.weight});
    }
    if (!samples.empty()) {
        float total = 0.0f;
        for (const Sampled& s : samples) total += s.weight;
        // Weights are shared out to sum to 1: 0.75 and 0.75 become a half each. A total of 0
        // writes no pose, which also avoids the division.
        if (total > 0.0f) {
            pose_.beginPose();
            pose_.beginLayer();
            for (const Sampled& s : samples)
                pose_.addClip(*s.clip, s.time, s.weight / total, false);
            pose_.endLayer(1.0f, false, nullptr);
            pose_.writePose();
        }
    }
    // Sent last, so receivers see this frame's pose and may change the states without disturbing
    // the loop above. A receiver may also destroy or deactivate the object, hence the check before
    // each message.
    for (const auto& [c, e] : events) {
        if (!alive() || !sceneObject().activeInHierarchy()) break;
        sceneObject().sendMessage(e->functionName, e->argument);
    }
}

}  // namespace engine
