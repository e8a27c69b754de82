// One button of the rebind menu: the action it stands for and the key or gamepad control it
// shows. The capture writes the new key's name into its key text.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class editButtonInput : public engine::Behaviour {
  public:
    Ref<engine::Text> actionNameText;
    Ref<engine::Text> actionKeyText;
    std::string keyboardActionKey;
    std::string gamepadActionKey;
    int multiAxesIndex = 0;
    int axesIndex = 0;
    Ref<SceneObject> editButtonGameObject;
    bool editButtonInputActive = false;
};
