// Clashes the key-binding file brings: the scene's keys may have moved since the file was saved,
// so a key the file keeps for one action can now be another action's as well, and one press
// would fire both. The scene's own shares are meant (two actions never used at once); a share is
// a clash only when the scene gave the two actions different keys.
#include "engine/core/debug.h"
#include "src/input/inputManager.h"

namespace {

struct placedAction {
    std::string name;  // "group / action"
    inputManager::Axes* action;
};

engine::KeyCode sceneKeyOf(const inputManager::Axes& a) {
    return a.bindingFromFile ? a.sceneKey : a.key;
}
inputManager::joystickButtons scenePadOf(const inputManager::Axes& a) {
    return a.bindingFromFile ? a.sceneJoystickButton : a.joystickButton;
}

// Of two clashing actions, the one whose binding came from the file and differs from the
// scene's: the later one when both do.
placedAction* fileSide(placedAction& a, placedAction& b, bool pad) {
    auto moved = [pad](const inputManager::Axes& x) {
        return x.bindingFromFile &&
               (pad ? x.joystickButton != x.sceneJoystickButton : x.key != x.sceneKey);
    };
    if (moved(*b.action)) return &b;
    if (moved(*a.action)) return &a;
    return nullptr;
}

}  // namespace

bool inputManager::restoreClashingStoredBindings() {
    std::vector<placedAction> all;
    for (multiAxes& group : multiAxesList)
        for (Axes& action : group.axes)
            all.push_back({group.axesName + " / " + action.Name, &action});

    bool restored = false;
    // Each pass takes back one binding, which then holds the scene's key and is never taken back
    // again, so the passes end.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < all.size() && !again; ++i)
            for (std::size_t j = i + 1; j < all.size() && !again; ++j) {
                Axes& a = *all[i].action;
                Axes& b = *all[j].action;
                const bool keyClash = a.key != engine::KeyCode::None && a.key == b.key &&
                                      sceneKeyOf(a) != sceneKeyOf(b);
                const bool padClash = a.joystickButton != joystickButtons::None &&
                                      a.joystickButton == b.joystickButton &&
                                      scenePadOf(a) != scenePadOf(b);
                if (!keyClash && !padClash) continue;
                placedAction* back = fileSide(all[i], all[j], padClash && !keyClash);
                if (!back) continue;
                placedAction& other = back == &all[i] ? all[j] : all[i];
                Axes& action = *back->action;
                if (keyClash && action.key != action.sceneKey) {
                    Debug::logWarning("WARNING: The key-binding file gives the key " +
                                          engine::keyCodeName(action.key) + " to both " +
                                          other.name + " and " + back->name + "; " + back->name +
                                          " takes its own key " +
                                          engine::keyCodeName(action.sceneKey) + " again",
                                      this);
                    action.key = action.sceneKey;
                    action.keyButton = engine::keyCodeName(action.key);
                } else {
                    Debug::logWarning("WARNING: The key-binding file gives the gamepad control " +
                                          joystickButtonName(action.joystickButton) + " to both " +
                                          other.name + " and " + back->name + "; " + back->name +
                                          " takes its own control " +
                                          joystickButtonName(action.sceneJoystickButton) + " again",
                                      this);
                    action.joystickButton = action.sceneJoystickButton;
                }
                restored = again = true;
            }
    }
    return restored;
}
