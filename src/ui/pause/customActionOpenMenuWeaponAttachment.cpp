/*
 * Asks for the attachment editor of the given player's weapon, reaching the weapons manager and
 * the optional devices system through the player's component registry, and does nothing if the
 * player, registry, manager or carried weapon is absent.
 */
#include "src/ui/pause/customActionOpenMenuWeaponAttachment.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/usingDevicesSystem.h"

void customActionOpenMenuWeaponAttachment::openOrCloseMenu(bool state, SceneObject* currentPlayer) {
    if (!customActionEnabled || !currentPlayer) return;
    auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    if (!registry) return;
    playerWeaponsManager* weapons = registry->getPlayerWeaponsManager();
    if (!weapons || !weapons->isPlayerCarringWeapon()) return;
    usingDevicesSystem* devices = registry->getUsingDevicesSystem();
    const auto hold = [&](bool held) {
        weapons->openWeaponAttachmentsMenuPaused = held;
        weapons->ignoreCheckUsingDevicesOnWeaponAttachmentsActive = held;
        if (devices) {
            devices->ignoreIfPlayerMenuActiveState = held;
            devices->ignoreIfUsingDeviceActiveState = held;
        }
    };
    // The same call serves opening and closing and is not told which, so the flags have to be up
    // while it runs in both cases.
    if (state) {
        hold(true);
        weapons->editWeaponAttachmentsByCheckingBusyState();
    } else {
        weapons->editWeaponAttachmentsByCheckingBusyState();
        hold(false);
    }
}
