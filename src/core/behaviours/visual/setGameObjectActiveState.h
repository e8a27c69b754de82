// Switches an object on and off, remembering the state it last applied.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setGameObjectActiveState : public engine::Behaviour {
  public:
    bool setInitialState = false;
    bool initialState = false;
    bool objectActive = false;
    Ref<SceneObject> objectToActive;

    void start() override;
    void setActiveState(bool state);
    void changeActiveState() { setActiveState(!objectActive); }
    // Editor variant; the editor refresh does nothing while playing.
    void changeActiveStateFromEditor() { changeActiveState(); }

    const engine::MessageTable* messageTable() const override;
};
