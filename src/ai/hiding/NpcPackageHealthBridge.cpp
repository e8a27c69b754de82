/*
 * Turns the package's whole-number damage call into one call to the game's damage entry, passing
 * null when no attacker is given.
 */
#include "src/ai/hiding/NpcPackageHealthBridge.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"

void NpcPackageHealthBridge::damage(int amount, Transform* attacker) {
    applyDamage::checkToDamageQRNCharacterExternally(static_cast<float>(amount), &sceneObject(),
                                                     attacker ? &attacker->sceneObject() : nullptr);
}
