/*
 * Edits the member list that the records of one team share, and fires the events that follow a
 * defeat. A change made through one record is seen by each record holding the same list. Members
 * are matched by object reference, and the defeat and reward calls do nothing unless their flags
 * are set.
 */
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/progression/objectExperienceSystem.h"

void turnBasedCombatTeamInfo::setCharacterTeamList(std::shared_ptr<teamList> newList) {
    // A null list becomes an empty one, because the other methods dereference it unchecked.
    characterTeamList = newList ? std::move(newList) : std::make_shared<teamList>();
}

void turnBasedCombatTeamInfo::addCharacterToTeamList(SceneObject* newCharacter) {
    teamList& list = *characterTeamList;
    if (std::find(list.begin(), list.end(), Ref<SceneObject>(newCharacter)) == list.end())
        list.push_back(newCharacter);
}

void turnBasedCombatTeamInfo::removeCharacterToTeamList(SceneObject* newCharacter) {
    teamList& list = *characterTeamList;
    auto it = std::find(list.begin(), list.end(), Ref<SceneObject>(newCharacter));
    if (it != list.end()) list.erase(it);
}

void turnBasedCombatTeamInfo::clearCharacterTeamList() {
    characterTeamList->clear();
}

void turnBasedCombatTeamInfo::removeDeadCharactersFromTeam() {
    teamList& list = *characterTeamList;
    // Going backwards, an erase moves only members already checked, so none is skipped.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!list[i] || applyDamage::checkIfDead(list[i].get())) list.erase(list.begin() + i);
}

void turnBasedCombatTeamInfo::checkEventsOnTeamDefeated() {
    if (useEventOnTeamDefeated) eventOnTeamDefeated.invoke();
}

void turnBasedCombatTeamInfo::checkEventOnRewardForOpponentTeam(
    const std::vector<SceneObject*>& opponentTeamList) {
    // This flag gates experience too: with it off, useRewardSystem has no effect.
    if (!useEventOnRewardForOpponentTeam) return;
    for (SceneObject* opponent : opponentTeamList) {
        eventOnRewardForOpponentTeam.invoke(opponent);
        if (useRewardSystem)
            if (objectExperienceSystem* reward = mainRewardSystem.get())
                reward->sendExperienceToAttacker(opponent);
    }
}
