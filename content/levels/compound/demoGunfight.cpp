/*
 * Turns the decisions of a fight into scripted key and mouse input, with a single slot for what is
 * currently down. Each frame a caller steers the look, then calls releaseHeld() and stops there if
 * it returns true, because press() and click() overwrite the slot without releasing it.
 */
#include "content/levels/compound/demoGunfight.h"

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {

bool GunfightDriver::releaseHeld() {
    if (!held) return false;
    engine::ScriptedInput& scripted = AreaDriver::hands();
    heldIsMouse ? scripted.releaseMouseButton(heldButton) : scripted.releaseKey(heldKey);
    held = false;
    return true;
}

// The shots leave along the camera's view, which the rig turns from the look input; the view
// rests on the point within a chest's width at fighting range.
bool GunfightDriver::steerLook() {
    auto* router = weapons ? weapons->playerInput.get() : nullptr;
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Clearing onTarget here keeps an old "true" from allowing a shot when there is no view to aim
    // with.
    if (!router || !view) return onTarget = false;
    if (!lookTarget) {
        releaseLook(*router);
        return onTarget = false;
    }
    return onTarget = steerLookToward(*router, *view, lookPoint, LookSteering{0.03f, 3});
}

float GunfightDriver::aimAt(engine::Vector3 feet) {
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Farther than any sensible range, so fireIfOnTarget() refuses to shoot.
    if (!view) return 1e9f;
    lookTarget = true;
    lookPoint = feet + engine::Vector3(0, 1.2f, 0);
    return engine::Vector3::distance(feet, view->position());
}

// The look input and onTarget follow only at the next steerLook().
void GunfightDriver::stopAiming() {
    lookTarget = false;
}

void GunfightDriver::note(const std::string& line) const {
    if (journal && !line.empty()) journal->push_back(timeStamp() + line);
}

void GunfightDriver::press(engine::KeyCode key, const std::string& line) {
    note(line);
    AreaDriver::hands().pressKey(key);
    held = true;
    heldIsMouse = false;
    heldKey = key;
}

void GunfightDriver::click(int button, const std::string& line) {
    note(line);
    AreaDriver::hands().pressMouseButton(button);
    held = true;
    heldIsMouse = true;
    heldButton = button;
}

void GunfightDriver::waitFor(float seconds) {
    // A new wait replaces the old one; it does not add to it.
    waitUntil = levelTime() + seconds;
}

bool GunfightDriver::waiting() const {
    return levelTime() < waitUntil;
}

GunfightDriver::Reload GunfightDriver::reloadIfNeeded(engine::KeyCode reloadKey,
                                                      const std::string& reloadLine) {
    playerWeaponSystem* gun = weapons ? weapons->getCurrentWeaponSystem() : nullptr;
    // Tested before the magazine, so an empty one does not press the key again during a reload.
    if (gun && gun->isWeaponReloading()) return Reload::underWay;
    if (gun && gun->getProjectilesInMagazine() == 0) {
        press(reloadKey, reloadLine);
        return Reload::pressed;
    }
    return Reload::none;
}

bool GunfightDriver::fireIfOnTarget(float distance, float range) {
    // onTarget dates from the last steerLook(), so steer before asking for a shot.
    if (distance > range || !onTarget) return false;
    click(0, "");
    return true;
}

}  // namespace content
