#include "content/player/playerWeaponsWheel.h"

#include <algorithm>
#include <string>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {
namespace {

using press = inputManager::buttonType;

// Two wheel entries on the action of `actionName` in the router's group `groupName`, named
// `up` and `down`; false when the router has no such action.
bool addWheelEntries(playerInputManager& router, const std::string& groupName,
                     const std::string& actionName, const std::string& up,
                     const std::string& down) {
    for (playerInputManager::multiAxes& group : router.multiAxesList) {
        if (group.axesName != groupName) continue;
        for (const playerInputManager::Axes& entry : group.axes) {
            if (entry.Name != actionName) continue;
            const int action = entry.axesStringIndex;
            for (auto [name, type] :
                 {std::pair{up, press::posMouseWheel}, std::pair{down, press::negMouseWheel}}) {
                playerInputManager::Axes wheel;
                wheel.Name = wheel.actionName = name;
                wheel.axesStringIndex = action;
                wheel.buttonPressType = type;
                group.axes.push_back(wheel);
            }
            group.axesCount = static_cast<int>(group.axes.size());
            return true;
        }
    }
    return false;
}

playerInputManager::Axes* entryNamed(playerInputManager& router, const std::string& groupName,
                                     const std::string& entryName) {
    for (playerInputManager::multiAxes& group : router.multiAxesList)
        if (group.axesName == groupName)
            for (playerInputManager::Axes& entry : group.axes)
                if (entry.Name == entryName) return &entry;
    return nullptr;
}

}  // namespace

void addPlayerWheelKeys(engine::SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!router) return;
    auto* weapons = player.getComponent<playerWeaponsManager>();
    if (weapons && addWheelEntries(*router, "Weapons", "Next Weapon", "Next Weapon Wheel",
                                   "Previous Weapon Wheel")) {
        weapons->changeWeaponsWithMouseWheelActive = true;
        // Only a drawn weapon takes the wheel: holstered, the wheel is the powers'.
        for (auto [name, next] :
             {std::pair{"Next Weapon Wheel", true}, std::pair{"Previous Weapon Wheel", false}})
            if (playerInputManager::Axes* entry = entryNamed(*router, "Weapons", name))
                entry->buttonEvent.addListener(
                    [weapons = engine::Ref<playerWeaponsManager>(weapons), next = next] {
                        if (weapons && weapons->isPlayerCarringWeapon())
                            weapons->inputNextOrPreviousWeapnByMouse(next);
                    });
        // A held object takes the same notches while the weapons are put away.
        if (auto* grab = player.getComponent<grabObjects>()) {
            grab->canUseZoomWhileGrabbed = true;
            // Half a metre a notch (a notch is one frame's turn, at 60 frames a second), from
            // a metre before the eyes out to a metre beyond the usual hold; the grip reaches as
            // far, so a box held farthest does not slip out of it.
            grab->zoomSpeed = 30;
            grab->minZoomDistance = 1;
            grab->maxZoomDistance = grab->holdDistance + 1;
            grab->maxDistanceHeld = std::max(grab->maxDistanceHeld, grab->maxZoomDistance + 1);
            router->bindInputHandler("Weapons", "Next Weapon Wheel", *grab, "inputZoomObject",
                                     true);
            router->bindInputHandler("Weapons", "Previous Weapon Wheel", *grab, "inputZoomObject",
                                     false);
        }
    }
    otherPowers* powers = registry ? registry->getOtherPowers() : nullptr;
    if (powers && addWheelEntries(*router, "Powers", "Next Power", "Next Power Wheel",
                                  "Previous Power Wheel")) {
        powers->changePowersWithMouseWheelActive = true;
        // The powers mode stays on with a weapon drawn: the wheel is the weapon's then.
        for (auto [name, next] :
             {std::pair{"Next Power Wheel", true}, std::pair{"Previous Power Wheel", false}})
            if (playerInputManager::Axes* entry = entryNamed(*router, "Powers", name))
                entry->buttonEvent.addListener(
                    [powers = engine::Ref<otherPowers>(powers),
                     weapons = engine::Ref<playerWeaponsManager>(weapons),
                     grab = engine::Ref<grabObjects>(player.getComponent<grabObjects>()),
                     next = next] {
                        if (!powers || (weapons && weapons->isPlayerCarringWeapon())) return;
                        // An object held takes the notches: its distance, not the power.
                        if (grab && grab->getGrabbedObject()) return;
                        powers->inputNextOrPreviousPowerByMouse(next);
                    });
    }
}

}  // namespace content
