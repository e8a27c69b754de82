/*
 * Builds an animator controller in code and turns its names into the hashes and indices used for
 * lookups. The add functions append parameters, layers, states and transitions that refer to each
 * other by name only, and hand back a reference for the caller to fill in. prepare() then hashes
 * the names, resolves default states and transition targets to indices within their layer, and
 * removes transitions and conditions that cannot work, with a warning for each. Building therefore
 * comes first, prepare() second, and findState() after that, since it compares hashes that
 * prepare() writes.
 */
#include "engine/animation/animatorController.h"

#include <algorithm>

#include "engine/animation/animationClip.h"
#include "engine/animation/stringHash.h"
#include "engine/core/debug.h"

namespace engine {

// The first match wins, so of two states with the same name in a layer only the earlier one is
// found. Accepts the hash of the plain name or of the full path; returns -1 when neither matches.
int AnimatorControllerLayer::findState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// The hash is set here already, so findParameter() finds the new entry before prepare() has run.
// Duplicate names are not rejected; lookups return the first.
AnimatorControllerParameter& AnimatorController::addParameter(
    std::string name, AnimatorControllerParameterType type) {
    markChanged();
    AnimatorControllerParameter p;
    // Must come before the move on the next line, which may leave name empty.
    p.nameHash = StringHash::fnv1a(name);
    p.name = std::move(name);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

AnimatorControllerParameter& AnimatorController::addFloat(std::string name, float defaultValue) {
    auto& p = addParameter(std::move(name), AnimatorControllerParameterType::Float);
    p.defaultFloat = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::addInt(std::string name, int defaultValue) {
    auto& p = addParameter(std::move(name), AnimatorControllerParameterType::Int);
    p.defaultInt = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::addBool(std::string name, bool defaultValue) {
    auto& p = addParameter(std::move(name), AnimatorControllerParameterType::Bool);
    p.defaultBool = defaultValue;
    return p;
}

AnimatorControllerParameter& AnimatorController::addTrigger(std::string name) {
    return addParameter(std::move(name), AnimatorControllerParameterType::Trigger);
}

AnimatorControllerLayer& AnimatorController::addLayer(std::string name) {
    markChanged();
    layers.push_back(AnimatorControllerLayer{});
    layers.back().name = std::move(name);
    return layers.back();
}

AnimatorState& AnimatorController::addState(int layer, std::string name, AnimationClip* clip) {
    Motion m;
    m.clip = clip;
    return addState(layer, std::move(name), std::move(m));
}

// A layer index out of range is clamped rather than refused: with two layers, 5 lands on layer 1
// and -1 on layer 0.
AnimatorState& AnimatorController::addState(int layer, std::string name, Motion motion) {
    markChanged();
    // Guarantees at least one layer, without which the clamp below would have an upper bound of
    // -1, under its lower bound.
    if (layers.empty()) addLayer("Base Layer");
    layer = std::clamp(layer, 0, static_cast<int>(layers.size()) - 1);
    auto& states = layers[static_cast<size_t>(layer)].states;
    states.push_back(AnimatorState{});
    states.back().name = std::move(name);
    states.back().motion = std::move(motion);
    return states.back();
}

// Matches the source by plain name only, not by full path, so the state has to be added before its
// transitions. The target may be added later, because its name is not looked up until prepare().
AnimatorStateTransition& AnimatorController::addTransition(int layer, const std::string& from,
                                                           std::string to) {
    markChanged();
    if (layers.empty()) addLayer("Base Layer");
    layer = std::clamp(layer, 0, static_cast<int>(layers.size()) - 1);
    auto& l = layers[static_cast<size_t>(layer)];
    for (AnimatorState& s : l.states) {
        if (s.name != from) continue;
        s.transitions.push_back(AnimatorStateTransition{});
        s.transitions.back().destinationState = std::move(to);
        // Points into a vector, so the reference is good only until the next transition is added
        // to the same state.
        return s.transitions.back();
    }
    // An unknown source still gets a transition object (so the caller can fill it in); it
    // belongs to no state and never fires.
    Debug::logWarning("Animator controller '" + this->name() + "': no state '" + from +
                      "' on layer '" + l.name + "' for a transition to '" + to + "'");
    orphans_.push_back(AnimatorStateTransition{});
    return orphans_.back();
}

AnimatorStateTransition& AnimatorController::addAnyStateTransition(int layer, std::string to) {
    markChanged();
    if (layers.empty()) addLayer("Base Layer");
    layer = std::clamp(layer, 0, static_cast<int>(layers.size()) - 1);
    auto& l = layers[static_cast<size_t>(layer)];
    l.anyStateTransitions.push_back(AnimatorStateTransition{});
    l.anyStateTransitions.back().destinationState = std::move(to);
    return l.anyStateTransitions.back();
}

const AnimatorControllerParameter* AnimatorController::findParameter(int hash) const {
    for (const auto& p : parameters)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

// Compares the strings themselves, so unlike findState() it does not depend on prepare().
int AnimatorController::findLayer(const std::string& layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

namespace {

// Recurses into nested blend trees and skips children without one. The nesting must not loop back
// on itself, or the recursion would not end.
void prepareTree(BlendTree& tree) {
    tree.blendParameterHash = StringHash::fnv1a(tree.blendParameter);
    tree.blendParameterYHash = StringHash::fnv1a(tree.blendParameterY);
    for (auto& c : tree.children)
        if (c.motion.tree) prepareTree(*c.motion.tree);
}

}  // namespace

void AnimatorController::prepare() {
    if (isPrepared()) return;
    const std::string who = "Animator controller '" + name() + "': ";
    // Hashed again although addParameter() did so, to pick up names changed since then. The
    // condition check below relies on these values.
    for (auto& p : parameters) p.nameHash = StringHash::fnv1a(p.name);
    for (auto& layer : layers) {
        for (auto& s : layer.states) {
            s.nameHash = StringHash::fnv1a(s.name);
            // State "Run" on layer "Base Layer" gets the hash of "Base Layer.Run", so it can be
            // found by that path or by "Run".
            s.fullPathHash = StringHash::fnv1a(layer.name + "." + s.name);
            s.tagHash = StringHash::fnv1a(s.tag);
            s.speedParameterHash = StringHash::fnv1a(s.speedParameter);
            if (s.motion.tree) prepareTree(*s.motion.tree);
        }
        // Also the result for a layer with no states, where 0 is not a valid index.
        layer.defaultState = 0;
        if (!layer.defaultStateName.empty()) {
            const int i = layer.findState(StringHash::fnv1a(layer.defaultStateName));
            if (i < 0) {
                Debug::logWarning(who + "default state '" + layer.defaultStateName +
                                  "' not found on layer '" + layer.name +
                                  "'; using the first state");
            } else {
                layer.defaultState = i;
            }
        }
        // Fills in destination indices and removes unusable transitions from the list itself, so
        // adding the missing state later does not bring one back. Targets are searched in this
        // layer only; from serves just the warnings.
        auto resolve = [&](std::vector<AnimatorStateTransition>& list, const std::string& from) {
            std::erase_if(list, [&](AnimatorStateTransition& t) {
                t.destination = layer.findState(StringHash::fnv1a(t.destinationState));
                if (t.destination < 0) {
                    Debug::logWarning(who + "transition from '" + from + "' to unknown state '" +
                                      t.destinationState + "' on layer '" + layer.name +
                                      "' ignored");
                    return true;
                }
                std::erase_if(t.conditions, [&](AnimatorCondition& c) {
                    c.parameterHash = StringHash::fnv1a(c.parameter);
                    if (findParameter(c.parameterHash)) return false;
                    Debug::logWarning(who + "condition on unknown parameter '" + c.parameter +
                                      "' in transition from '" + from + "' to '" +
                                      t.destinationState + "' ignored");
                    return true;
                });
                // Tested after unknown conditions are gone: a transition whose only condition
                // named an unknown parameter is now empty and is dropped, while the same one with
                // an exit time stays and depends on that alone.
                if (!t.hasExitTime && t.conditions.empty()) {
                    Debug::logWarning(who + "transition from '" + from + "' to '" +
                                      t.destinationState +
                                      "' has neither conditions nor exit time; ignored");
                    return true;
                }
                return false;
            });
        };
        // Runs once every state of the layer has its hashes, since a transition may lead to a
        // state further down the list.
        for (auto& s : layer.states) resolve(s.transitions, s.name);
        resolve(layer.anyStateTransitions, "Any State");
    }
    // Records the revision that the hashes and indices above belong to.
    preparedRevision_ = revision_;
}

}  // namespace engine
