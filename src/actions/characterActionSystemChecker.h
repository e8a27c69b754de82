// Plays a character's current action when its name is in a list (for computer-run characters,
// which have no interaction button).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerActionSystem;

class characterActionSystemChecker : public engine::Behaviour {
  public:
    bool actionSystemCheckerEnabled = true;
    std::vector<std::string> actionsToPlayAutomaticallyList;
    bool showDebugPrint = false;
    Ref<playerActionSystem> mainPlayerActionSystem;

    const engine::MessageTable* messageTable() const override;

    void checkToPlayActionAutomatically();
};
