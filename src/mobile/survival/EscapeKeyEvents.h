// Runs a list of scene-bound callbacks when a key (Escape by default) goes down, optionally only
// while a given menu is shown. Entries added after creation are not run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/input/keyCode.h"
#include "src/prelude.h"

namespace Varnhold {

class EscapeKeyEvents : public engine::Behaviour {
  public:
    struct NamedEvent {
        std::string label = "Событие";  // for the designer only
        engine::Event<> onKeyPressed;
    };

    engine::KeyCode key = engine::KeyCode::Escape;
    bool onlyWhenMenuOpen = false;
    Ref<SceneObject> menuToCheck;
    std::vector<NamedEvent> events;

    void awake() override;
    void update() override;

  private:
    int _count = 0;
};

}  // namespace Varnhold
