// An area that makes a character play a custom action and/or a hit reaction.
#pragma once

#include <string>

#include "src/combat/damage/applyEffectOnArea.h"

class activateReactionSystem : public applyEffectOnArea {
  public:
    bool activateCustomAction = false;
    std::string customActionName;
    bool activateReaction = false;
    // A label only.
    std::string reactionName;
    float damageToSendOnReaction = 0;
    bool checkToActivateReactionSystemTemporally = false;
    bool useCustomDamageReactionID = false;
    int damageReactionID = 0;
    // Where the reaction's hit comes from, and the "attacker" handed to it; the area by default.
    Ref<Transform> mainReactionTransform;
    Ref<SceneObject> objectBlocked;

    void applyEffect(SceneObject* objectToAffect) override;
};
