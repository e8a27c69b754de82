// The fire-weapon manager's HUD texts, icons and cursors (UI elements from scene data).
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class dynamicReticleSystem;
class simpleSniperSightSystem;
namespace engine {
class Text;
class Slider;
class Image;
class RectTransform;
}  // namespace engine

struct playerWeaponsManagerHUDState {
    // ---- weapons HUD (UI elements from scene data) ----
    Ref<SceneObject> weaponsHUD;
    bool weaponsHUDCanBeActive = true;
    // The player's option; off keeps the root hidden.
    bool weaponsHUDEnabled = true;
    bool weaponsHUDActive = false;
    bool disableWeaponsHUDAfterDelayEnabled = false;
    float delayToDisableWeaponsHUD = 3;
    Ref<SceneObject> singleWeaponHUD;
    Ref<SceneObject> dualWeaponHUD;
    Ref<engine::Text> currentWeaponNameText;
    Ref<engine::Text> currentWeaponAmmoText;
    Ref<engine::Text> remainAmmoWeaponText;
    // The reserve goes in its own text instead of after a slash.
    bool useRemainAmmoWeaponText = false;
    bool showRemainAmmoText = true;
    Ref<engine::Slider> ammoSlider;
    Ref<engine::Image> currentWeaponIcon;
    Ref<engine::Text> currentRightWeaponAmmoText;
    Ref<engine::Text> currentLeftWeaponAmmoText;

    // ---- weapon cursors ----
    bool weaponCursorActive = true;
    // The parent of every weapon cursor.
    Ref<SceneObject> weaponCursor;
    Ref<SceneObject> weaponCursorRegular;
    Ref<SceneObject> weaponCursorAimingInFirstPerson;
    Ref<SceneObject> weaponCursorUnableToShoot;
    // The cursor's screen rectangle, centred again whenever the cursor is shown.
    Ref<engine::RectTransform> weaponCursorRectTransform;
    // Shows the firearm's own reticle image in place of the cursor.
    Ref<engine::Image> weaponCustomReticle;
    bool useWeaponCursorUnableToShootThirdPerson = true;
    bool useWeaponCursorUnableToShootFirstPerson = false;
    // The cursors' shown states, kept while the unable-to-shoot cursor is up.
    bool weaponCursorRegularPreviouslyEnabled = false;
    bool weaponCursorAimingInFirstPersonPreviouslyEnabled = false;
    // The shared animated reticles, chosen by the firearm's reticle name, and the sniper sight.
    Ref<dynamicReticleSystem> mainDynamicReticleSystem;
    Ref<simpleSniperSightSystem> mainSimpleSniperSightSystem;

    void setWeaponsHUDEnabledState(bool state) { weaponsHUDEnabled = state; }
    bool isWeaponsHUDActive() const { return weaponsHUDActive; }
};
