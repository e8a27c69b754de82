// A usable device that forwards its activation as a named engine message to another object.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleActionButton : public engine::Behaviour {
  public:
    std::string functionName;
    Ref<SceneObject> objectToActive;

    void activateDevice();

    const engine::MessageTable* messageTable() const override;
};
