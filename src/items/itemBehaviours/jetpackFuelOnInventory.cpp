/*
 * Measures the free space of a character's jetpack tank and passes fuel on to that jetpack, doing
 * nothing when there is none.
 */
#include "src/items/itemBehaviours/jetpackFuelOnInventory.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/flight/jetpackSystem.h"

// The registry's jetpack comes first; the component on the character itself is the fallback, also
// when there is no registry.
jetpackSystem* jetpackFuelOnInventory::jetpackOf(SceneObject* character) {
    if (!character) return nullptr;
    if (const auto* registry = character->getComponent<playerComponentsManager>())
        if (jetpackSystem* found = registry->getJetpackSystem()) return found;
    return character->getComponent<jetpackSystem>();
}

float jetpackFuelOnInventory::takeAmount(SceneObject* receiver, float) {
    const jetpackSystem* jetpack = jetpackOf(receiver);
    // Clamped so that a negative gap is never returned as an amount.
    return jetpack ? std::max(0.0f, jetpack->getJetpackFuelAmountToPick()) : 0;
}

void jetpackFuelOnInventory::applyAmount(SceneObject* receiver, float amountTaken) {
    if (jetpackSystem* jetpack = jetpackOf(receiver)) jetpack->getJetpackFuel(amountTaken);
}
