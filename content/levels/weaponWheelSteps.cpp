/*
 * Builds a list of timed steps that work the weapon wheel through key and mouse input and check
 * its state after each action. Each step returns whether its action or check succeeded, and the
 * checks write a journal line only on success. The order matters: slots are looked up only while
 * Tab holds the wheel open, and the choice is checked after Tab is released.
 */
#include "content/levels/weaponWheelSteps.h"

#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {

namespace {

// The open wheel's slot showing the weapon of that name.
weaponListManager::weaponSlotInfo* slotNamed(const weaponListManager* wheel,
                                             const std::string& name) {
    if (!wheel || !wheel->selectingWeapon) return nullptr;
    // Inactive slots are passed over even if their name matches; the first active match wins.
    for (weaponListManager::weaponSlotInfo* slot : wheel->weaponSlotInfoList)
        if (slot->slotActive && slot->Name == name) return slot;
    return nullptr;
}

}  // namespace

// The lambdas keep references to the driver and both Refs, and bare pointers to the two strings,
// so all of these must outlive the returned steps.
std::vector<AreaDriver::Action> chooseOnWheelSteps(AreaDriver& d,
                                                   const engine::Ref<weaponListManager>& wheel,
                                                   const engine::Ref<playerWeaponsManager>& weapons,
                                                   const char* weaponName, float highlightWait,
                                                   const char* chosenWord) {
    using engine::KeyCode;
    return {
        {0.4f, [&d] { return d.hold(KeyCode::Tab, "hold Tab"); }},
        {0.3f,
         [&d, &wheel] {
             if (!wheel->selectingWeapon) return false;
             int shown = 0;
             for (auto* slot : wheel->weaponSlotInfoList) shown += slot->slotActive ? 1 : 0;
             d.note("the weapon wheel is open with " + std::to_string(shown) + " weapons");
             return true;
         }},
        {0.3f,
         [&d, &wheel, weaponName] {
             weaponListManager::weaponSlotInfo* slot = slotNamed(wheel.get(), weaponName);
             if (!slot || !slot->weaponIcon) return false;
             // Opposite corners average to the icon's middle: (100, 200) and (164, 264) give (132,
             // 232).
             const auto corners = slot->weaponIcon->rectTransform()->worldCorners();
             d.pointAt((corners[0] + corners[2]) * 0.5f);
             d.note(std::string("the mouse points at the ") + weaponName + " on the wheel");
             return true;
         }},
        {highlightWait,
         [&d, &wheel, weaponName] {
             if (!wheel->closestSlot || wheel->closestSlot->Name != weaponName) return false;
             d.note(std::string("the wheel highlights the ") + weaponName);
             return true;
         }},
        {0.3f, [&d] { return d.letGo(KeyCode::Tab, "let go of Tab"); }},
        {0.2f,
         [&d, &wheel, &weapons, weaponName, chosenWord] {
             // Both must hold: a closed wheel alone does not show that the right weapon was taken.
             if (wheel->selectingWeapon || weapons->currentWeaponName != weaponName) return false;
             d.note(std::string("the wheel closes with the ") + weaponName + " " + chosenWord);
             return true;
         }},
    };
}

}  // namespace content
