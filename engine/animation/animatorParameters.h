// An animator's parameter values, found by name hash. Writes to unknown parameters or of the
// wrong type are refused with one warning per parameter and kind, so a per-frame write of a
// misspelt name does not flood the log.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animatorControllerParameter.h"

namespace engine {

struct AnimatorCondition;
class AnimatorController;

class AnimatorParameters {
  public:
    // What the per-frame reads and writes touch; names sit apart (only warnings read them), so
    // the values of one animator share a few cache lines.
    struct Value {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float dampVelocity = 0.0f;  // smooth-damp state of damped float writes
    };

    // Takes the controller's parameters at their defaults (none for null).
    void reset(const AnimatorController* controller);
    // `owner` names the animator in warnings.
    void setOwnerName(std::string owner) { owner_ = std::move(owner); }

    Value* find(int hash, AnimatorControllerParameterType type, std::string_view nameForWarning);
    const Value* find(int hash) const;
    const std::vector<Value>& values() const { return values_; }

    bool holds(const AnimatorCondition& condition) const;
    // Triggers used by the conditions are cleared (a transition that fired consumed them).
    void consumeTriggers(const std::vector<AnimatorCondition>& conditions);
    // Sets a float parameter from an animated curve, if one of that name exists.
    void setFromCurve(int hash, float value);

  private:
    std::string owner_;
    int indexOf(int hash) const;

    std::vector<Value> values_;
    std::vector<std::string> names_;  // beside values_
    // The values' name hashes side by side: a lookup scans these few bytes, not the values.
    std::vector<int> hashes_;
    std::unordered_set<long long> warned_;
};

}  // namespace engine
