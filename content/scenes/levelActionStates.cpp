#include "content/scenes/levelActionStates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/io/application.h"

namespace content {
namespace {

// Keeps the action states' clips for the current engine (animators keep pointers to their
// clips) and the controllers given each set of states.
class ActionStateClipStore : public engine::EngineSystem {
  public:
    std::optional<engine::AnimationLibrary> library;
    // For each set of clips, the controllers that have its states already.
    std::map<const ActionStateClip*, std::vector<const engine::AnimatorController*>> prepared;

    // The library's clips go with the level, except those a controller given the states plays
    // (the controllers are the run's, so they stay prepared); a level that asks loads them again.
    void onScenesUnloaded() override { library.reset(); }
};

}  // namespace

const engine::AnimationLibrary& actionStateLibrary() {
    auto& store = engine::Engine::current()->system<ActionStateClipStore>();
    if (!store.library)
        store.library = engine::AnimationLibrary::loadFolder(
            engine::Application::streamingAssetsPath() + "/animation");
    return *store.library;
}

void addActionStates(engine::Animator& animator, std::span<const ActionStateClip> clips) {
    engine::AnimatorController* controller = animator.controller();
    if (!controller || controller->findLayer("Base Layer") != 0) return;
    auto& store = engine::Engine::current()->system<ActionStateClipStore>();
    auto& prepared = store.prepared[clips.data()];
    if (std::find(prepared.begin(), prepared.end(), controller) != prepared.end()) return;
    prepared.push_back(controller);
    bool changed = false;
    for (const ActionStateClip& a : clips) {
        engine::AnimationClip* clip = actionStateLibrary().clip(a.clip);
        if (!clip) continue;
        controller->addState(0, a.state, clip);
        controller->addTransition(0, a.state, "Grounded")
            .when(engine::AnimatorConditionMode::IfNot, "Action Active")
            .duration = 0.25f;
        changed = true;
    }
    if (changed) controller->markChanged();
}

actionSystem::actionInfo& addActionStateEntry(actionSystem& action, const char* name,
                                              const char* state, float duration) {
    actionSystem::actionInfo& entry = action.actionInfoList.emplace_back();
    entry.Name = name;
    entry.useActionName = true;
    entry.actionName = state;
    entry.animationDuration = duration;
    entry.resumePlayerAfterAction = true;
    entry.useInteractionButtonToActivateAnimation = false;
    entry.pausePlayerCameraViewChange = false;
    return entry;
}

}  // namespace content
