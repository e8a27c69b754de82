// The character's HUD elements and their panels.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class showGameInfoHud : public engine::Behaviour {
  public:
    virtual SceneObject* getHudElementParent(const std::string& parentName);
};
