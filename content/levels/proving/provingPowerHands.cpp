/*
 * Adds a station's own power to the player's list and queues the key presses that select, aim,
 * fire and put it away. The methods of the station only append actions, so a station calls them in
 * playing order: walkOut, takeUpPower, fireAt, putDownPower, walkBack. Looking is inherited:
 * lookAt sets a point, watch() steers toward it and onTarget() tells when the view is there.
 * Selecting and putting down share one press timer, which leaves the game time to answer a key
 * before it is pressed again.
 */
#include "content/levels/proving/provingPowerHands.h"

#include <algorithm>
#include <utility>

#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/character/playerComponentsManager.h"

namespace content {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The way out west runs south of the survival station and north of the tall grass's guard
// (out of his sight), then along the power ground's east edge.
const Vector3 kStripEnd(-5, 0, -2.5f);
// Has the same z as the next point, so the long leg runs due west.
const Vector3 kWayWest(-7, 0, -5.4f);
const Vector3 kGroundEast(-38, 0, -5.4f);

}  // namespace

// Null without the components manager; otherwise whatever that manager holds, which callers also
// test for null.
otherPowers* powersOf(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    return registry ? registry->getOtherPowers() : nullptr;
}

otherPowers::Powers stationPower(const char* name) {
    otherPowers::Powers power;
    power.Name = name;
    power.powerEnabled = true;
    power.amountPowerNeeded = 0;
    power.useEventToCall = true;
    return power;
}

// Does nothing for a player without powers. The key is the list's length plus one, so it must be
// worked out before the push: behind three powers the new one gets key 4. A slots amount of 3 then
// rises to 4, while one of 10 stays.
void addStationPower(SceneObject& player, otherPowers::Powers power) {
    otherPowers* powers = powersOf(player);
    if (!powers) return;
    power.numberKey = static_cast<int>(powers->shootsettings.powersList.size()) + 1;
    powers->shootsettings.powersSlotsAmount =
        std::max(powers->shootsettings.powersSlotsAmount, power.numberKey);
    powers->shootsettings.powersList.push_back(std::move(power));
}

otherPowers* PowerHandsStation::powers() const {
    return powersOf(sceneObject());
}

// Empty when there are no powers or none is current.
std::string PowerHandsStation::currentPower() const {
    otherPowers* p = powers();
    const otherPowers::Powers* power = p ? p->getCurrentPower() : nullptr;
    return power ? power->Name : std::string();
}

void PowerHandsStation::walkOut(Vector3 spot) {
    walk(kStripEnd, "walk to the strip's west end");
    walk(kWayWest, "walk south-west off the strip");
    walk(kGroundEast, "walk west to the power ground");
    walk(spot, "walk to the power's spot");
}

void PowerHandsStation::walkBack() {
    walk(kGroundEast, "walk back to the power ground's east edge");
    walk(kWayWest, "walk east toward the strip");
    walkBackToStrip(kStripEnd, "walk back onto the strip");
}

// The name is captured by value, as the action runs after this call has returned. Each press
// returns false, so the next run checks what was really selected; a name that is not in the list
// never ends the action. Aiming must be off beforehand, because U would otherwise switch it off.
void PowerHandsStation::takeUpPower(const std::string& power) {
    actions.push_back({0.2f, [this, power] {
                           if (currentPower() == power) return true;
                           if (levelTime() < nextPress_) return false;
                           nextPress_ = levelTime() + 0.4f;
                           tap(KeyCode::N, "press N, next power");
                           return false;
                       }});
    actions.push_back({0.2f, [this] { return tap(KeyCode::U, "press U, aim the power"); }});
    actions.push_back({0.2f, [this] {
                           otherPowers* p = powers();
                           return p && p->isAimingPower();
                       }});
}

// lookAt clears the on-target state, so the wait that follows cannot pass on an earlier point's
// result, and B is pressed only after the view has reached this one.
void PowerHandsStation::fireAt(Vector3 point, const std::string& what) {
    actions.push_back({0.2f, [this, point] {
                           lookAt(point);
                           return true;
                       }});
    actions.push_back({0, [this] { return onTarget(); }});
    actions.push_back({0.3f, [this, what] { return tap(KeyCode::B, "press B: " + what); }});
}

// Lets go of the view first, then ends the aim. A player without powers, or one no longer aiming,
// passes at once.
void PowerHandsStation::putDownPower() {
    actions.push_back({0.3f, [this] {
                           stopLooking();
                           return true;
                       }});
    // The aim key switches the aim on and off: it is pressed only while the power is aimed,
    // and again if a press went unheard.
    actions.push_back({0, [this] {
                           otherPowers* p = powers();
                           if (!p || !p->isAimingPower()) return true;
                           if (levelTime() < nextPress_) return false;
                           nextPress_ = levelTime() + 0.6f;
                           tap(KeyCode::U, "press U, stop aiming");
                           return false;
                       }});
}

}  // namespace content
