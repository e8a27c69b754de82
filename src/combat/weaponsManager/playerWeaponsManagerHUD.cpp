// The weapons HUD: the current weapon's name, icon, ammunition text and magazine slider, in a
// single or a dual layout, shown while a weapon is drawn and optionally hidden after a delay;
// and the weapon cursors, chosen by the view and the aim state.
#include <utility>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/dynamicReticleSystem.h"
#include "src/combat/weaponHUD/simpleSniperSightSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Compares with the object's own flag, so asking for the state it already has makes no setActive
// call. Null is accepted, which lets callers pass optional scene elements untested.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

void setShown(engine::Component* element, bool state) {
    if (element) setShown(&element->sceneObject(), state);
}

// "/Inf" or "/" and the reserve.
std::string reserveSuffix(const playerWeaponSystem& firearm) {
    if (firearm.weaponSettings.infiniteAmmo) return "/Inf";
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("/").append(std::to_string(firearm.getRegularRemainAmmo()));
}

}  // namespace

// Chooses the single or dual layout and shows the root, but only for a firearm that uses the
// canvas HUD. While weaponsHUDCanBeActive is false the layouts are still set and the root is left
// alone. The last line records the request in every case, so a later enableOrDisableHUD(true)
// knows whether there is a HUD to bring back.
void playerWeaponsManager::enableOrDisableWeaponsHUD(bool state) {
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (weaponsHUD && firearm && firearm->weaponSettings.useCanvasHUD) {
        setShown(dualWeaponHUD.get(), usingDualWeapon && state);
        setShown(singleWeaponHUD.get(), !usingDualWeapon && state);
        if (weaponsHUDCanBeActive) {
            setShown(weaponsHUD.get(), state && weaponsHUDEnabled);
            checkDisableWeaponsHUDAfterDelay(state);
        }
    }
    weaponsHUDActive = state;
}

void playerWeaponsManager::setWeaponsHUDActiveState(bool state) {
    setShown(weaponsHUD.get(), state);
}

// A running countdown is cancelled first, so showing the HUD again restarts it: with a delay of 3,
// calls at 0 and 2 seconds hide the HUD at 5. A false state only cancels.
void playerWeaponsManager::checkDisableWeaponsHUDAfterDelay(bool state) {
    if (!disableWeaponsHUDAfterDelayEnabled) return;
    stopDisableWeaponsHUDAfterDelay();
    if (state) disableWeaponsHUDCoroutine = startTask(disableWeaponsHUDAfterDelay());
}

void playerWeaponsManager::stopDisableWeaponsHUDAfterDelay() {
    stopTask(disableWeaponsHUDCoroutine);
}

// Hides the root alone. weaponsHUDActive stays true, so enableOrDisableHUD(true) can show the HUD
// again and start a new countdown.
engine::Task playerWeaponsManager::disableWeaponsHUDAfterDelay() {
    co_await engine::waitForSeconds(delayToDisableWeaponsHUD);
    setWeaponsHUDActiveState(false);
}

// An outer switch over the weapon's own state: the root changes only while weaponsHUDActive says
// the HUD is wanted, and the setting is stored for the next enableOrDisableWeaponsHUD. The root is
// never shown here while weaponsHUDEnabled is off.
void playerWeaponsManager::enableOrDisableHUD(bool state) {
    if (weaponsHUDActive) {
        setShown(weaponsHUD.get(), state && weaponsHUDEnabled);
        checkDisableWeaponsHUDAfterDelay(state);
    }
    weaponsHUDCanBeActive = state;
}

// Refreshes the counts only; the name, icon and slider range belong to updateWeaponHUDInfo. With
// 12 rounds loaded and 48 in reserve the text reads 12/48, or 12/Inf for infinite ammunition. With
// useRemainAmmoWeaponText it reads 12 and the reserve goes to its own text. currentWeaponAmmoText
// must be set even for a pair, because it is tested before the dual branch.
void playerWeaponsManager::updateAmmo() {
    engine::Text* ammoText = currentWeaponAmmoText.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!ammoText || !firearm) return;
    // Dual layout (also while a pair is being changed): each hand's text shows its own firearm.
    if (usingDualWeapon || changingDualWeapon) {
        const std::pair<engine::Text*, playerWeaponSystem*> hands[] = {
            {currentRightWeaponAmmoText.get(), currentRightWeaponSystem.get()},
            {currentLeftWeaponAmmoText.get(), currentLeftWeaponSystem.get()}};
        for (const auto& [text, gun] : hands)
            if (text && gun) {
                text->text = std::to_string(gun->getProjectilesInMagazine());
                if (showRemainAmmoText) text->text += reserveSuffix(*gun);
            }
        return;
    }
    ammoText->text = std::to_string(firearm->getProjectilesInMagazine());
    if (showRemainAmmoText) {
        if (useRemainAmmoWeaponText) {
            if (engine::Text* reserve = remainAmmoWeaponText.get())
                reserve->text = firearm->weaponSettings.infiniteAmmo
                                    ? "Inf"
                                    : std::to_string(firearm->getRegularRemainAmmo());
        } else {
            ammoText->text += reserveSuffix(*firearm);
        }
    }
    if (engine::Slider* slider = ammoSlider.get())
        slider->setValue(static_cast<float>(firearm->getProjectilesInMagazine()));
}

// Fills in the layout's details as well as the counts. A pair gets its two ammunition texts and
// nothing else, as the method returns before the name, the slider and updateElementsEnabledOnHUD.
void playerWeaponsManager::updateWeaponHUDInfo() {
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!currentWeaponNameText || !firearm) return;
    if (usingDualWeapon) {
        const std::pair<engine::Text*, playerWeaponSystem*> hands[] = {
            {currentRightWeaponAmmoText.get(), currentRightWeaponSystem.get()},
            {currentLeftWeaponAmmoText.get(), currentLeftWeaponSystem.get()}};
        for (const auto& [text, gun] : hands)
            if (text && gun) text->text = gun->getCurrentAmmoText();
        return;
    }
    currentWeaponNameText->text = firearm->weaponSettings.Name;
    if (engine::Text* ammoText = currentWeaponAmmoText.get()) {
        if (useRemainAmmoWeaponText) {
            ammoText->text = std::to_string(firearm->getProjectilesInMagazine());
            if (engine::Text* reserve = remainAmmoWeaponText.get())
                reserve->text = std::to_string(firearm->getRegularRemainAmmo());
        } else {
            ammoText->text = firearm->getCurrentAmmoText();
        }
    }
    if (engine::Slider* slider = ammoSlider.get()) {
        // The maximum is set first, so that the count is placed against this weapon's magazine and
        // not against the range left by the previous weapon.
        slider->setMaxValue(static_cast<float>(firearm->getMagazineSize()));
        slider->setValue(static_cast<float>(firearm->getProjectilesInMagazine()));
    }
    updateElementsEnabledOnHUD();
}

void playerWeaponsManager::updateElementsEnabledOnHUD() {
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!firearm) return;
    const weaponInfo& w = firearm->weaponSettings;
    setShown(currentWeaponNameText.get(), w.showWeaponNameInHUD);
    setShown(currentWeaponIcon.get(), w.showWeaponIconInHUD);
    // The sprite is replaced only when the icon is shown; a hidden icon keeps its old image.
    if (w.showWeaponIconInHUD)
        if (engine::Image* icon = currentWeaponIcon.get()) icon->sprite = w.weaponIConHUD.get();
    setShown(ammoSlider.get(), w.showWeaponAmmoSliderInHUD);
    setShown(currentWeaponAmmoText.get(), w.showWeaponAmmoTextInHUD);
}

// Acts on the parent of the cursors. The children keep their own flags while it is hidden, which
// is why checkIfAnyReticleActive tests the parent too.
void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool state) {
    setShown(weaponCursor.get(), state && weaponCursorActive);
}

// Picks the cursor from the view and the aim, then lets checkRegularCustomWeaponReticle swap it
// for the weapon's own reticle. The argument does not decide everywhere: with a weapon drawn but
// not aimed, the weapon's reticle setting has the last word. To hide the cursors whatever that
// setting says, clear the carrying flags first, as leaveHandsAtOnce does; the branch for no drawn
// weapon then follows the argument.
void playerWeaponsManager::enableOrDisableWeaponCursor(bool value) {
    if (!weaponCursorActive) {
        if (playerCamera* camera = getPlayerCamera()) camera->checkUpdateReticleActiveState(false);
        return;
    }
    SceneObject* regular = weaponCursorRegular.get();
    if (!regular) return;
    SceneObject* firstPersonAim = weaponCursorAimingInFirstPerson.get();
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    // In full-body awareness a sight in use replaces the aiming reticle while the aim is held.
    const bool sightReplacesReticle = fullBodyAwarenessActive && firearm &&
                                      firearm->usingSightFullBodyAwareness && aimModeInputPressed;
    const bool aimReticle =
        weapon && weapon->isUseReticleOnAimingEnabled() && !sightReplacesReticle;
    const bool reticle = weapon && weapon->isUseReticleEnabled();
    if (carryingWeaponInThirdPerson) {
        setShown(regular, value);
        setShown(firstPersonAim, false);
        if (aimingInThirdPerson)
            checkRegularCustomWeaponReticle(regular, value && aimReticle, aimReticle);
        else
            checkRegularCustomWeaponReticle(regular, reticle, reticle);
    } else if (!carryingWeaponInFirstPerson) {
        setShown(regular, value);
        setShown(firstPersonAim, value);
        checkRegularCustomWeaponReticle(regular, value, false);
    } else if (aimingInFirstPerson) {
        auto sighted = [](const playerWeaponSystem* f) { return f && f->usingSight; };
        // One sight in use on either side of a pair is enough to hide the aiming cursor.
        const bool usingSight = usingDualWeapon ? sighted(currentRightWeaponSystem.get()) ||
                                                      sighted(currentLeftWeaponSystem.get())
                                                : sighted(firearm);
        if (usingSight) {
            // The sight draws its own reticle.
            setShown(firstPersonAim, false);
        } else if (aimReticle) {
            setShown(firstPersonAim, value);
            checkRegularCustomWeaponReticle(firstPersonAim, value, true);
        } else {
            checkRegularCustomWeaponReticle(firstPersonAim, false, false);
        }
        setShown(regular, false);
    } else {
        setShown(firstPersonAim, false);
        setShown(regular, true);
        checkRegularCustomWeaponReticle(regular, reticle, reticle);
    }
    // Only the two plain cursors are tested, after the branches above have set them. The
    // unable-to-shoot cursor is hidden once neither of them is shown.
    const bool anyShown = regular->activeSelf() || (firstPersonAim && firstPersonAim->activeSelf());
    if (!anyShown) setShown(weaponCursorUnableToShoot.get(), false);
    checkIfAnyReticleActive();
    if (engine::RectTransform* rect = weaponCursorRectTransform.get(); rect && value) {
        const playerCamera* camera = getPlayerCamera();
        if (!camera || camera->isCameraTypeFree()) rect->anchoredPosition = Vector2(0, 0);
    }
}

// There are three outcomes. A custom reticle that is wanted hides the cursor and shows either the
// image or the dynamic reticle. A custom reticle that is not wanted is hidden, and the cursor
// stays as the caller left it. Without a custom reticle the cursor follows state. For a pair with
// a right weapon, that weapon's settings are used, and weaponReticleActive has no influence.
void playerWeaponsManager::checkRegularCustomWeaponReticle(SceneObject* cursorToCheck, bool state,
                                                           bool weaponReticleActive) {
    playerWeaponSystem* firearm = usingDualWeapon && currentRightWeaponSystem
                                      ? currentRightWeaponSystem.get()
                                      : currentWeaponSystem.get();
    if (!firearm) return;
    const weaponInfo& w = firearm->weaponSettings;
    const bool custom =
        firearm->useCustomReticleEnabled() && (usingDualWeapon || weaponReticleActive);
    engine::Image* image = weaponCustomReticle.get();
    dynamicReticleSystem* dynamic = mainDynamicReticleSystem.get();
    if (custom && state) {
        const bool useDynamic = w.useDynamicReticle && dynamic;
        setShown(image, !useDynamic);
        if (dynamic) dynamic->enableOrDisableReticleByName(w.dynamicReticleName, useDynamic);
        setShown(cursorToCheck, false);
        if (!useDynamic && image) {
            // Full-body awareness goes by the held aim input, the other views by the aim flags. If
            // the aim image is missing, the regular one is used even while aiming.
            const bool aimed = fullBodyAwarenessActive ? aimModeInputPressed
                                                       : aimingInThirdPerson || aimingInFirstPerson;
            image->sprite = (w.useAimCustomReticle && aimed && w.aimCustomReticle)
                                ? w.aimCustomReticle.get()
                                : w.regularCustomReticle.get();
        }
        return;
    }
    setShown(image, false);
    if (!custom) setShown(cursorToCheck, state);
    if (dynamic) dynamic->enableOrDisableReticleByName("", false);
}

// Tells the camera whether a reticle is on screen. It reads the cursors' flags, so it must run
// after they have been set. A regular cursor whose own flag is on still counts as not shown when
// the parent is hidden.
void playerWeaponsManager::checkIfAnyReticleActive() {
    SceneObject* general = weaponCursor.get();
    if (!general) return;
    auto shown = [](SceneObject* o) { return o && o->activeSelf(); };
    const dynamicReticleSystem* dynamic = mainDynamicReticleSystem.get();
    const bool active =
        general->activeSelf() &&
        (shown(weaponCursorRegular.get()) || shown(weaponCursorAimingInFirstPerson.get()) ||
         (weaponCustomReticle && shown(&weaponCustomReticle->sceneObject())) ||
         (dynamic && dynamic->isReticleActive()) || shown(weaponCursorUnableToShoot.get()));
    checkUpdateReticleActiveState(active);
}

void playerWeaponsManager::checkUpdateReticleActiveState(bool state) {
    if (playerCamera* camera = getPlayerCamera()) camera->checkUpdateReticleActiveState(state);
}

void playerWeaponsManager::enableOrDisableRegularWeaponCursor(bool state) {
    setShown(weaponCursorRegular.get(), state);
}

bool playerWeaponsManager::getGeneralWeaponCursorActiveSelfState() const {
    return weaponCursor && weaponCursor->activeSelf();
}

// Showing this cursor remembers the two plain ones and hides them along with the custom image.
// Hiding it puts them back, after which enableOrDisableWeaponCursor(true) works out the cursor
// again for the present view and aim. Without a regular cursor nothing happens.
void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool state) {
    SceneObject* regular = weaponCursorRegular.get();
    if (!regular) return;
    if (state && usingDualWeapon) {
        const IKWeaponSystem* right = currentRightIKWeapon.get();
        const IKWeaponSystem* left = currentLeftIkWeapon.get();
        // A pair counts as blocked only when both weapons have a surface detected; with one side
        // free the ordinary cursors stay.
        if (!right || !left || !right->surfaceDetected || !left->surfaceDetected) return;
    }
    SceneObject* firstPersonAim = weaponCursorAimingInFirstPerson.get();
    if (state) {
        weaponCursorRegularPreviouslyEnabled = regular->activeSelf();
        weaponCursorAimingInFirstPersonPreviouslyEnabled =
            firstPersonAim && firstPersonAim->activeSelf();
        setShown(regular, false);
        setShown(firstPersonAim, false);
        setShown(weaponCustomReticle.get(), false);
    } else {
        setShown(regular, weaponCursorRegularPreviouslyEnabled);
        setShown(firstPersonAim, weaponCursorAimingInFirstPersonPreviouslyEnabled);
        enableOrDisableWeaponCursor(true);
    }
    const bool viewAllows = carryingWeaponInFirstPerson ? useWeaponCursorUnableToShootFirstPerson
                                                        : useWeaponCursorUnableToShootThirdPerson;
    setShown(weaponCursorUnableToShoot.get(), state && viewAllows);
}

void playerWeaponsManager::checkSniperSightUsedOnWeapon(bool state) {
    if (simpleSniperSightSystem* sight = mainSimpleSniperSightSystem.get())
        sight->enableOrDisableSniperSight(state);
}
