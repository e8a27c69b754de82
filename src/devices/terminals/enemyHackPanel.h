// Adapts the hacking panel to a hackable enemy: the enemy's device use starts and stops the
// hack, and the panel's result lists are passed on to the enemy's own lists.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class hackTerminal;

class enemyHackPanel : public engine::Behaviour {
  public:
    Ref<SceneObject> hackPanel;
    bool usingDevice = false;
    Ref<hackTerminal> hackTerinalManager;
    Event<> startHackFunction;
    Event<> correctHackedlyFunction;
    Event<> incorrectlyHackedFunction;

    void start() override;

    void activateHackPanel(bool state);
    void setCorrectlyHackedState() { setHackResult(true); }
    void setIncorrectlyHackedState() { setHackResult(false); }
    void setHackResult(bool state);
    void disablePanelHack();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle disableCoroutine;
    engine::Task disableAfterOneSecond();
};
