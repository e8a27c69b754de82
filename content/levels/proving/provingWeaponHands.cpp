/*
 * Gives the player a station's fire weapon and plays it through scripted keys and mouse buttons.
 * select, takeUp and putAway queue actions that test the weapons manager's state and return false
 * until it is as wanted, while holdFire and releaseFire act at once. watch() does the steering: it
 * turns the view toward the point lookAt stored and records whether it is there, which the aiming
 * steps wait for. One set of weapon names, shared by all stations, remembers which weapons were
 * put aside to free a number key.
 */
#include "content/levels/proving/provingWeaponHands.h"

#include <algorithm>
#include <set>
#include <string>

#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// Also null when the weapons have no parent or the player has no direct child named "Weapons
// Holster". The slots amount is only ever raised: with 5 slots, a weapon on key 7 makes it 7.
IKWeaponSystem* addStationWeapon(SceneObject& player, const fireWeaponTable& table) {
    auto* weapons = player.getComponent<playerWeaponsManager>();
    if (!weapons || !weapons->weaponsParent) return nullptr;
    engine::Transform* holster = nullptr;
    for (engine::Transform* child : player.transform().children())
        if (child->sceneObject().name() == "Weapons Holster") holster = child;
    if (!holster) return nullptr;
    IKWeaponSystem& weapon = addFireWeapon(*weapons, *weapons->weaponsParent, *holster, table);
    // The next-weapon key walks the slots up to the highest number key.
    weapons->weaponsSlotsAmount = std::max(weapons->weaponsSlotsAmount, table.numberKey);
    // The new weapon learns its manager, its character and its camera as the others did.
    weapons->awake();
    return &weapon;
}

// With A and B both on key 4, asking for A disables B and returns B's name; asking for B later
// enables it again and disables A. An empty result means that nothing was set aside or that the
// weapon is unknown.
std::string handOverOnItsKey(playerWeaponsManager& weapons, const std::string& weapon) {
    IKWeaponSystem* own = weapons.getIKWeaponSystem(weapon);
    if (!own) return {};
    // The weapons set aside by a station's hand-over, not the ones he never owned; kept by
    // name, so that a level built again from a load still knows them.
    static std::set<std::string> setAside;
    // Only a weapon this function disabled is enabled again; one that was disabled otherwise stays
    // so.
    if (setAside.erase(weapon) > 0) own->weaponEnabled = true;
    const int key = weapons.getWeaponSystemKeyNumber(*own);
    std::string names;
    for (const auto& ref : weapons.getPlayerWeaponList()) {
        IKWeaponSystem* other = ref.get();
        // Weapons already disabled are passed over, which keeps those he never owned out of the
        // set.
        if (!other || other == own || !other->weaponEnabled ||
            weapons.getWeaponSystemKeyNumber(*other) != key)
            continue;
        other->weaponEnabled = false;
        const std::string name = other->getWeaponSystemName();
        setAside.insert(name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

playerWeaponsManager* WeaponHandsStation::weapons() const {
    return sceneObject().getComponent<playerWeaponsManager>();
}

// Without an input manager, a camera or a point to look at, the view counts as off target, so
// actions waiting on onTarget() stay waiting.
void WeaponHandsStation::watch() {
    playerWeaponsManager* w = weapons();
    auto* router = sceneObject().getComponent<playerInputManager>();
    engine::Transform* view = w ? w->getMainCameraTransform() : nullptr;
    if (!router || !view || !looking_) {
        onTarget_ = false;
        return;
    }
    onTarget_ = steerLookToward(*router, *view, lookPoint_);
}

// Clears the old result, so onTarget() stays false until watch() has steered toward the new point.
void WeaponHandsStation::lookAt(Vector3 point) {
    lookPoint_ = point;
    looking_ = true;
    onTarget_ = false;
}

void WeaponHandsStation::stopLooking() {
    looking_ = false;
    if (auto* router = sceneObject().getComponent<playerInputManager>()) releaseLook(*router);
}

// The hand-over runs as an action, when the station plays, and before the first press, since the
// next-weapon key could not reach a weapon hidden behind another on its key.
void WeaponHandsStation::select(const std::string& weapon) {
    actions.push_back({0, [this, weapon] {
                           if (playerWeaponsManager* w = weapons()) {
                               const std::string aside = handOverOnItsKey(*w, weapon);
                               if (!aside.empty())
                                   note("the " + weapon + " is on its key; set aside: " + aside);
                           }
                           return true;
                       }});
    actions.push_back({0.2f, [this, weapon] {
                           playerWeaponsManager* w = weapons();
                           if (!w) return false;
                           if (w->currentWeaponName == weapon) return true;
                           // A press during a change could be lost or skip past the weapon, so it
                           // waits until the hands are still and 0.4 s have gone by.
                           if (w->currentWeaponIsMoving() || w->changingWeapon ||
                               levelTime() < nextPress_)
                               return false;
                           nextPress_ = levelTime() + 0.4f;
                           tap(KeyCode::Q, "press Q, next weapon");
                           return false;
                       }});
}

// The look starts only once the weapon is drawn and still, and the aim only once the view is on
// the point. The last step asks for both again, so a caller may fire straight after.
void WeaponHandsStation::takeUp(const std::string& weapon, Vector3 point) {
    select(weapon);
    actions.push_back(
        {0.2f, [this, weapon] { return tap(KeyCode::G, "press G, draw the " + weapon); }});
    actions.push_back({0.2f, [this, point] {
                           playerWeaponsManager* w = weapons();
                           if (!w || !w->isPlayerCarringWeapon() || w->currentWeaponIsMoving())
                               return false;
                           lookAt(point);
                           return true;
                       }});
    actions.push_back({0, [this] { return onTarget(); }});
    actions.push_back({0.2f, [this] { return mouseTap(1, "right mouse button, aim"); }});
    actions.push_back({0.3f, [this] {
                           playerWeaponsManager* w = weapons();
                           return w && w->isAimingWeapons() && onTarget();
                       }});
}

// Undoes takeUp in reverse and expects the weapon to be aimed, since the same button starts and
// stops the aim.
void WeaponHandsStation::putAway() {
    actions.push_back({0.3f, [this] {
                           stopLooking();
                           return mouseTap(1, "right mouse button, stop aiming");
                       }});
    actions.push_back({0.5f, [this] { return tap(KeyCode::G, "press G, holster the weapon"); }});
    actions.push_back({0.3f, [this] {
                           playerWeaponsManager* w = weapons();
                           return w && !w->isPlayerCarringWeapon() && !w->currentWeaponIsMoving();
                       }});
}

// The button stays down until releaseFire, so the two belong in pairs. While the level is played
// by hand it returns false and neither presses nor notes anything.
bool WeaponHandsStation::holdFire(const std::string& what) {
    if (playedByHand()) return false;
    hands().pressMouseButton(0);
    note(what);
    return true;
}

bool WeaponHandsStation::releaseFire(const std::string& what) {
    if (playedByHand()) return false;
    hands().releaseMouseButton(0);
    note(what);
    return true;
}

}  // namespace content
