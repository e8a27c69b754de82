// Put on a character or object that the player may take remote control of: whether control is
// allowed, the scene object actually controlled, the remote events fired on it and on the player
// when control starts and ends, and the start and stop of control by scene logic.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectToOverrideSystem : public engine::Behaviour {
  public:
    bool canBeOverriden = true;
    // The object actually controlled; this object when unset.
    Ref<SceneObject> objectToOverride;
    bool useRemoteEventsOnObjectOnStart = false;
    std::vector<std::string> remoteEventNameListOnObjectOnStart;
    bool useRemoteEventsOnObjectOnEnd = false;
    std::vector<std::string> remoteEventNameListOnObjectOnEnd;
    bool useRemoteEventsOnPlayerOnStart = false;
    std::vector<std::string> remoteEventNameListOnPlayerOnStart;
    bool useRemoteEventsOnPlayerOnEnd = false;
    std::vector<std::string> remoteEventNameListOnPlayerOnEnd;

    Ref<SceneObject> currentPlayer;

    bool canBeOverridenActive() const { return canBeOverriden; }
    SceneObject* getObjectToOverride();
    void setCurrentPlayer(SceneObject* newPlayer) { currentPlayer = newPlayer; }
    // Scene logic starts (true) or stops (false) the current player's control of this object;
    // a control so started cannot be stopped by the player's stop input.
    void setOverrideControlExternally(bool state);

    const engine::MessageTable* messageTable() const override;
};
