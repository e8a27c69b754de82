#include "src/items/pickupKinds/skillPointPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/experience/playerExperienceSystem.h"

bool skillPointPickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void skillPointPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    auto* registry = player->getComponent<playerComponentsManager>();
    if (auto* experience = registry ? registry->getPlayerExperienceSystem() : nullptr)
        experience->getSkillPoints(amountTaken);
    announce("Skill point x " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}
