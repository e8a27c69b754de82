// Code attached to controller states: called when a state starts being played (enter), on each
// animator step while it plays (update) and when it stops being played (exit). Types are
// registered by name so JSON assets can name them; every animator makes its own instances.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Registers (or replaces) the type made for `name`.
    static void registerType(const std::string& name, Factory factory);
    template <typename T>
    static void registerType(const std::string& name) {
        registerType(name, [] { return std::make_unique<T>(); });
    }
    static bool isRegistered(const std::string& name);
    // A new instance, or null when no type has that name.
    static std::unique_ptr<StateMachineBehaviour> create(const std::string& name);
};

}  // namespace engine
