#include "src/items/pickupKinds/experiencePickup.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/experience/playerExperienceSystem.h"

bool experiencePickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void experiencePickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    int amount = amountTaken;
    if (useExperienceRandomRange)
        amount = static_cast<int>(
            std::lround(engine::Random::range(experienceRandomRange.x, experienceRandomRange.y)));
    auto* registry = player->getComponent<playerComponentsManager>();
    if (auto* experience = registry ? registry->getPlayerExperienceSystem() : nullptr)
        experience->getExperienceAmount(amount, &mainPickupObject->transform(), true, "");
    announce("Experience increased in " + std::to_string(amountTaken));
    mainPickupObject->removePickupFromLevel();
}
