// A one-shot faction change: moves a computer-run character into another faction, with a new
// tag, optionally a new displayed name and a partner, and fires remote events on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class brainwashAIState : public engine::Behaviour {
  public:
    Ref<SceneObject> characterGameObject;
    std::string factionToConfigure = "Friend Soldiers";
    std::string newTag = "friend";
    bool setNewName = false;
    std::string newName;
    bool AIIsFriend = false;
    bool followPartnerOnTriggerEnabled = true;
    bool setPlayerAsPartner = true;
    Ref<SceneObject> newPartnerGameObject;
    bool useRemoteEvents = false;
    std::vector<std::string> remoteEventNameList;

    // Converts the character; nothing without one.
    void activateState();
    void setnewPartnerGameObject(SceneObject* newObject) { newPartnerGameObject = newObject; }
};
