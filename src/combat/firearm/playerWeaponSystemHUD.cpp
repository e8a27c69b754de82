// The small HUD a firearm can carry beside it: its magazine and reserve counts, shown while it
// is drawn and placed at a point of the current view.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/combat/firearm/playerWeaponSystem.h"

namespace {

// Tolerates a null object, and calls setActive only on a real change of state, so repeated
// requests cost nothing.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void playerWeaponSystem::enableHUD(bool state) {
    weaponInfo& w = weaponSettings;
    SceneObject* root = w.HUD.get();
    if (!root) return;
    // Full-body awareness can turn a show request into a hide through useHUDOnFBA; a hide request
    // is never turned into a show.
    if (fullBodyAwarenessActive && state) state = w.useHUDOnFBA;
    // A weapon with its HUD switched off hides the root whatever was asked for.
    if (!w.useHUD) {
        setShown(root, false);
        return;
    }
    const bool shownWhileDual = (carryingWeaponInThirdPerson && w.useHUDDualWeaponThirdPerson) ||
                                (carryingWeaponInFirstPerson && w.useHUDDualWeaponFirstPerson);
    // With dual weapons the request goes through only in a carrying view whose dual flag is set;
    // otherwise the root keeps the state it had.
    if (!usingDualWeapon || shownWhileDual) setShown(root, state);
    updateAmmoInfo();
}

void playerWeaponSystem::enableHUDTemporarily(bool state) {
    SceneObject* root = weaponSettings.HUD.get();
    if (!root || !weaponSettings.useHUD) return;
    // Stricter than enableHUD: full-body awareness hides the root here without a look at
    // useHUDOnFBA, and the counts are not rewritten.
    setShown(root, state && !fullBodyAwarenessActive);
}

void playerWeaponSystem::updateAmmoInfo() {
    const weaponInfo& w = weaponSettings;
    if (fullBodyAwarenessActive || !w.useHUD || !w.HUD) return;
    if (engine::Text* magazine = w.clipSizeText.get()) magazine->text = std::to_string(w.clipSize);
    if (engine::Text* reserve = w.remainAmmoText.get())
        reserve->text = w.infiniteAmmo ? "Inf" : std::to_string(w.remainAmmo);
}

void playerWeaponSystem::changeHUDPosition(bool thirdPerson) {
    const weaponInfo& w = weaponSettings;
    if (!w.useHUD || !w.HUD) return;
    SceneObject* panel = w.ammoInfoHUD.get();
    if (!panel) return;
    Transform* point = nullptr;
    if (usingDualWeapon) {
        // Dual weapons have their own switch and one point per hand and view, so changeHUDPosition
        // has no say here.
        if (!w.changeHUDPositionDualWeapon) return;
        if (thirdPerson)
            point = usingRightHandDualWeapon ? w.HUDRightHandTransformThirdPerson.get()
                                             : w.HUDLeftHandTransformThirdPerson.get();
        else
            point = usingRightHandDualWeapon ? w.HUDRightHandTransformFirstPerson.get()
                                             : w.HUDLeftHandTransformFirstPerson.get();
    } else {
        if (!w.changeHUDPosition) return;
        point = thirdPerson ? w.HUDTransformInThirdPerson.get() : w.HUDTransformInFirstPerson.get();
    }
    // Only the position is copied; the panel keeps its rotation, and an unassigned point leaves it
    // where it is.
    if (point) panel->transform().setPosition(point->position());
}
