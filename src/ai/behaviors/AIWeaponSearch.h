// The weapon search the fire and the melee brains share: an unarmed character walks to a weapon
// it can use, takes it within 1 m and then looks for targets again, or takes its target's weapon
// by chance. Each brain keeps which weapons it looks for, how it takes one and what a stolen
// weapon costs the target; the brain's own fields are read under their names.
#pragma once

#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/prelude.h"

class playerComponentsManager;

namespace AIWeaponSearch {

template <class Brain>
void log(const Brain& brain, const std::string& line) {
    if (brain.showDebugPrint) engine::Debug::log(line, &brain);
}

// Whether the character (the navigation agent's position, its own without one) is still 1 m or
// more from the weapon.
template <class Brain>
bool farFromWeapon(const Brain& brain, const SceneObject& weapon) {
    const auto* nav = brain.mainAINavmeshManager.get();
    const Vector3 here = nav ? nav->transform().position() : brain.transform().position();
    return Vector3::distance(here, weapon.transform().position()) >= 1;
}

// Uses a pickup as a device, through its first button.
template <class Core>
void pressPickupButton(Core& core, SceneObject& pickup) {
    for (simpleActionButton* button : pickup.getComponentsInChildren<simpleActionButton>()) {
        core.takeObject(&button->sceneObject());
        break;
    }
}

// Ends the search: the brain and its core stop searching, and targets are looked for around the
// character again, whatever its vision range.
template <class Brain>
void stopSearching(Brain& brain) {
    auto* core = brain.mainFindObjectivesSystem.get();
    if (core) core->searchingWeapon = false;
    brain.searchingWeapon = false;
    brain.checkIfSearchWeapon = false;
    brain.currentWeaponToGet = nullptr;
    if (core) {
        core->ignoreVisionRangeActive = true;
        core->resetAITargets();
        core->ignoreVisionRangeActive = false;
    }
}

// Notes the pick's time, from which the no-weapons check waits a moment.
template <class Brain>
void notePicked(Brain& brain) {
    brain.lastTimeWeaponPicked = engine::Time::time();
    log(brain, "Weapon picked, resuming state on AI");
}

// Sets the walk to a weapon the navigation mesh reaches (`located` is the search's debug line).
template <class Brain, class Nav>
void walkToWeapon(Brain& brain, SceneObject& weapon, Nav& nav, const std::string& located) {
    auto* core = brain.mainFindObjectivesSystem.get();
    if (core) core->searchingWeapon = true;
    brain.currentWeaponToGet = &weapon;
    nav.setTarget(&weapon.transform());
    nav.setTargetType(false, true);
    nav.lookAtTaget(false);
    log(brain, located);
    brain.searchingWeapon = true;
    if (core) core->lookingAtTargetPosition = false;
}

// What an unarmed brain does after its own weapons are checked: the steal from its target
// before the level's search or only after it, the no-weapons event before the search or after
// it, and without anything found the core stops looking at its target's position.
template <class Brain, class Steal, class Search, class NoWeapons>
void reactToNoWeapons(Brain& brain, Steal steal, Search search, NoWeapons noWeapons) {
    if (!brain.stealWeaponOnlyIfNotPickupsLocated && steal()) return;
    if (!brain.useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) noWeapons();
    if (brain.searchWeaponsPickupsOnLevelIfNoWeaponsAvailable && search()) return;
    if (brain.stealWeaponOnlyIfNotPickupsLocated && steal()) return;
    log(brain, "no weapons located or out of range, activating no weapons detected mode");
    if (brain.useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene) noWeapons();
    if (auto* core = brain.mainFindObjectivesSystem.get()) core->lookingAtTargetPosition = false;
}

// The components of the target whose weapon the brain may take: with stealing on, by chance
// (the probability in percent), the core's target within the steal distance when one is set;
// null otherwise.
template <class Brain>
playerComponentsManager* targetToStealFrom(const Brain& brain) {
    if (!brain.stealWeaponFromCurrentTarget) return nullptr;
    log(brain, "Checking probability to steal weapon");
    if (!(brain.probabilityToStealWeapon > static_cast<float>(engine::Random::range(0, 100))))
        return nullptr;
    log(brain, "AI can check if steal object, checking target state");
    auto* core = brain.mainFindObjectivesSystem.get();
    auto* target = core ? core->targetToAttack.get() : nullptr;
    if (!target) return nullptr;
    if (brain.useMaxDistanceToStealWeapon &&
        Vector3::distance(brain.transform().position(), target->transform().position()) >
            brain.maxDistanceToGetStealWeapon)
        return nullptr;
    return target->template getComponent<playerComponentsManager>();
}

}  // namespace AIWeaponSearch
