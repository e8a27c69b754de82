// A character's team in turn-based combats. All members of a team share one member list, and one
// of them is its leader: the leader's record describes the team (formation, first turn, camera,
// defeat events and rewards).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectExperienceSystem;

class turnBasedCombatTeamInfo : public engine::Behaviour {
  public:
    using teamList = std::vector<Ref<SceneObject>>;

    bool isTeamLeader = false;
    bool useTeamPositionDataName = false;
    std::string teamPositionDataName;
    bool thisTeamAlwaysSelectFirst = false;
    bool useCustomCameraState = false;
    std::string customCameraState;
    // The members' roots. Shared by every record of the team: changing it here changes it for all.
    std::shared_ptr<teamList> characterTeamList = std::make_shared<teamList>();
    bool useEventOnTeamDefeated = false;
    Event<> eventOnTeamDefeated;
    bool useEventOnRewardForOpponentTeam = false;
    Event<SceneObject*> eventOnRewardForOpponentTeam;
    bool useRewardSystem = false;
    Ref<objectExperienceSystem> mainRewardSystem;

    bool isTeamLeaderValue() const { return isTeamLeader; }
    teamList& getCharacterTeamList() { return *characterTeamList; }
    // Shares the given list (a fresh one when null).
    void setCharacterTeamList(std::shared_ptr<teamList> newList);
    void addCharacterToTeamList(SceneObject* newCharacter);
    void removeCharacterToTeamList(SceneObject* newCharacter);
    // Empties the shared list (every record of the team sees it empty).
    void clearCharacterTeamList();
    // Removes missing and dead members, from the last to the first.
    void removeDeadCharactersFromTeam();
    void checkEventsOnTeamDefeated();
    // For each opponent in order: the reward event with it, then experience when set.
    void checkEventOnRewardForOpponentTeam(const std::vector<SceneObject*>& opponentTeamList);
};
