// The switch order: its target is the companion itself, and its button shows only for a
// companion in the player-character roster.
#pragma once

#include "src/ai/orders/customOrderBehavior.h"

class playerCharactersManager;

class customOrderBehaviorToSwitchCharacter : public customOrderBehavior {
  public:
    Ref<playerCharactersManager> mainPlayerCharactersManager;

    Transform* getCustomTarget(Transform* character, Transform*) override { return character; }
    bool checkConditionToShowOrderButton(Transform* character) override;
};
