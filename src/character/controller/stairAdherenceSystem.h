// Placed on stair objects: gives the character motor this staircase's own step limits when its
// ground test finds the stairs ahead. It keeps no state and does nothing by itself.
#pragma once

#include "engine/core/behaviour.h"
#include "src/character/controller/playerController.h"
#include "src/prelude.h"

class stairAdherenceSystem : public engine::Behaviour {
  public:
    bool modifyStairsValuesOnPlayer = true;
    float stairsMinValue = 0.08f;
    float stairsMaxValue = 0.25f;
    float stairsGroundAdherence = 6.5f;

    void setStairsValuesOnPlayer(playerController& newPlayerController) {
        newPlayerController.setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
    }
};
