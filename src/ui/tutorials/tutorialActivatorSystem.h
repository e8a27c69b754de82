// A scene component whose operation, bound to scene events, opens a tutorial for the player:
// by default the tutorial named `tutorialName` followed by " Controls".
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class tutorialActivatorSystem : public engine::Behaviour {
  public:
    bool tutorialEnabled = true;
    std::string tutorialName;
    std::string extraString = "Controls";
    Ref<SceneObject> currentPlayer;

    void activateTutorial(SceneObject* player);
    void setTutorialEnabledState(bool state) { tutorialEnabled = state; }
    // The name asked for: `tutorialName`, then a blank and `extraString` when it is not empty.
    std::string requestedName() const;
};
