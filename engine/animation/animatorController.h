// An animator controller asset: parameters and layers of state machines. Built in code or
// loaded from JSON (AnimatorControllerLoader). Animators hold it by Ref and keep their own
// run-time state, so one controller serves many characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animatorControllerParameter.h"
#include "engine/animation/animatorState.h"
#include "engine/core/object.h"

namespace engine {

class AnimationClip;

enum class AnimatorLayerBlendingMode { Override, Additive };

// Bones a layer writes, by path or bone name; an entry includes the bone's descendants. An
// empty mask lets the layer write every bone.
struct AvatarMask {
    std::vector<std::string> paths;
    bool empty() const { return paths.empty(); }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the base layer always plays at weight 1
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    AvatarMask mask;
    // The animator's IK pass runs for the base layer always, for other layers when set.
    bool ikPass = false;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::string defaultStateName;  // "" = the first state
    int defaultState = 0;          // resolved by prepare

    // Index of the state whose short name hash or full path hash is `hash`, or -1.
    int findState(int hash) const;
};

class AnimatorController : public Object {
  public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorController() = default;
    explicit AnimatorController(std::string name) : Object(std::move(name)) {}

    // Code building. References stay valid until the next addition of the same kind.
    AnimatorControllerParameter& addParameter(std::string name,
                                              AnimatorControllerParameterType type);
    AnimatorControllerParameter& addFloat(std::string name, float defaultValue = 0.0f);
    AnimatorControllerParameter& addInt(std::string name, int defaultValue = 0);
    AnimatorControllerParameter& addBool(std::string name, bool defaultValue = false);
    AnimatorControllerParameter& addTrigger(std::string name);
    AnimatorControllerLayer& addLayer(std::string name);
    AnimatorState& addState(int layer, std::string name, AnimationClip* clip = nullptr);
    AnimatorState& addState(int layer, std::string name, Motion motion);
    AnimatorStateTransition& addTransition(int layer, const std::string& from, std::string to);
    AnimatorStateTransition& addAnyStateTransition(int layer, std::string to);

    // Resolves names to indices and hashes. Transitions to unknown states, conditions on
    // unknown parameters and transitions that could fire every frame are dropped with a
    // warning. Safe to call again; animators call it when the revision changed.
    void prepare();
    // Counts structural edits made through the building calls and prepare, so animators know
    // when to rebuild their run-time state.
    std::uint32_t revision() const { return revision_; }
    bool isPrepared() const { return preparedRevision_ == revision_; }
    void markChanged() { ++revision_; }

    const AnimatorControllerParameter* findParameter(int hash) const;
    int findLayer(const std::string& name) const;

  private:
    std::vector<AnimatorStateTransition> orphans_;  // transitions asked for unknown sources
    std::uint32_t revision_ = 1;
    std::uint32_t preparedRevision_ = 0;
};

}  // namespace engine
