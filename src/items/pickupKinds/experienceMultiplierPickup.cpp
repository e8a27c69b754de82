#include "src/items/pickupKinds/experienceMultiplierPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/experience/playerExperienceSystem.h"

bool experienceMultiplierPickup::checkIfCanBePicked() {
    return canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
}

void experienceMultiplierPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    if (auto* experience = registry ? registry->getPlayerExperienceSystem() : nullptr)
        experience->setExperienceMultiplier(experienceMultiplierAmount,
                                            experienceMultiplierDuration);
    announce("Exp Multiplier x " + numberText(experienceMultiplierAmount) + " during " +
             numberText(experienceMultiplierDuration) + " seconds");
    mainPickupObject->removePickupFromLevel();
}
