/*
 * Keeps an animator's parameter values in three parallel vectors, where one index means the same
 * parameter in values_, names_ and hashes_. reset fills them together from a controller. Lookups
 * scan hashes_ and then index the others; transitions test values through holds and clear triggers
 * through consumeTriggers.
 */
#include "engine/animation/animatorParameters.h"

#include "engine/animation/animatorController.h"
#include "engine/core/debug.h"

namespace engine {

namespace {

const char* typeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

// Discards the current values, so pointers got from find are no longer valid afterwards. warned_
// is kept, so a warning already given is not repeated.
void AnimatorParameters::reset(const AnimatorController* controller) {
    values_.clear();
    names_.clear();
    hashes_.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters) {
        Value v;
        v.hash = p.nameHash;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset whatever its defaultBool says.
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        values_.push_back(v);
        names_.push_back(p.name);
        hashes_.push_back(p.nameHash);
    }
}

// With duplicate hashes the first parameter wins.
int AnimatorParameters::indexOf(int hash) const {
    const size_t n = hashes_.size();
    for (size_t i = 0; i < n; ++i)
        if (hashes_[i] == hash) return static_cast<int>(i);
    return -1;
}

const AnimatorParameters::Value* AnimatorParameters::find(int hash) const {
    const int i = indexOf(hash);
    return i < 0 ? nullptr : &values_[static_cast<size_t>(i)];
}

// Returns null both for an unknown hash and for a type mismatch, so callers must check before
// writing.
AnimatorParameters::Value* AnimatorParameters::find(int hash, AnimatorControllerParameterType type,
                                                    std::string_view nameForWarning) {
    if (const int i = indexOf(hash); i >= 0) {
        Value& v = values_[static_cast<size_t>(i)];
        if (v.type == type) return &v;
        // The type sits in the low byte, so each wrong type warns once per hash. The
        // unknown-parameter key below leaves that byte 0, which no type uses: hash 5 gives 1281
        // for Float and 1280 for unknown.
        const long long key = (static_cast<long long>(hash) << 8) | static_cast<int>(type);
        if (warned_.insert(key).second)
            Debug::logWarning("Animator '" + owner_ + "': parameter '" +
                              names_[static_cast<size_t>(i)] + "' is a " + typeName(v.type) +
                              ", not a " + typeName(type));
        return nullptr;
    }
    const long long key = static_cast<long long>(hash) << 8;
    if (warned_.insert(key).second) {
        std::string label = "with hash " + std::to_string(hash);
        if (!nameForWarning.empty()) label = std::string(1, '\'').append(nameForWarning) += '\'';
        Debug::logWarning("Animator '" + owner_ + "': parameter " + label + " does not exist");
    }
    return nullptr;
}

// An unknown parameter fails every mode, IfNot included. Testing a trigger doesn't clear it.
bool AnimatorParameters::holds(const AnimatorCondition& c) const {
    const Value* v = find(c.parameterHash);
    if (!v) return false;
    using T = AnimatorControllerParameterType;
    const float number = v->type == T::Float ? v->f
                         : v->type == T::Int ? static_cast<float>(v->i)
                                             : (v->b ? 1.0f : 0.0f);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v->b;
        case AnimatorConditionMode::IfNot:
            return !v->b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            // Ints compare as ints, with the threshold cut towards zero: 2 equals a threshold of
            // 2.7. Greater and Less compare as floats, so there 2 is less than 2.7.
            return v->type == T::Int ? v->i == static_cast<int>(c.threshold)
                                     : number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v->type == T::Int ? v->i != static_cast<int>(c.threshold)
                                     : number != c.threshold;
    }
    return false;
}

// Unlike find, this reaches every entry with the hash, and leaves other types alone.
void AnimatorParameters::consumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const auto& c : conditions)
        for (size_t i = 0; i < hashes_.size(); ++i)
            if (hashes_[i] == c.parameterHash &&
                values_[i].type == AnimatorControllerParameterType::Trigger)
                values_[i].b = false;
}

// An unknown hash or another type is ignored without a warning.
void AnimatorParameters::setFromCurve(int hash, float value) {
    for (size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == hash && values_[i].type == AnimatorControllerParameterType::Float)
            values_[i].f = value;
}

}  // namespace engine
