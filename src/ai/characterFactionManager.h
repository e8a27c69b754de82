// A character's faction membership: its faction's name and index in the scene's faction table,
// the enemies its AI currently has, and the questions about other factions, answered by the
// scene's `factionSystem`. Without a manager every question answers false.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/ai/factionSystem.h"
#include "src/prelude.h"

// Subclasses can replace the enemy test and the joining, leaving and faction-changing steps; the
// other questions are fixed.
class characterFactionManager : public engine::Behaviour {
  public:
    std::string factionName;
    // Stands for the own side in the relation questions, so it must match factionName. Use the
    // changeCharacterToFaction methods rather than writing either field alone.
    int factionIndex = 0;
    bool checkForFriendlyFactionAttackers = true;
    // Passed on by isAttackerEnemy together with the flag above; no other method of this class
    // reads them.
    bool changeFactionRelationWithFriendlyAttackers = true;
    // Changed only through the add, remove and clear methods and on death within this class; the
    // add method keeps out null and duplicates.
    std::vector<Ref<SceneObject>> currentDetectedEnemyList;
    Ref<Transform> characterTransform;
    std::vector<std::string> factionStringList;
    Ref<factionSystem> factionManager;
    // Tells whether the last lookup succeeded. The questions test it as well as the pointer, so
    // clearing it makes them answer false until the next lookup.
    bool factionManagerAssigned = false;
    // Read at each real lookup, so a new name has no effect while a manager is already assigned.
    std::string mainManagerName = factionSystem::mainManagerName;

    void awake() override { factionManagerAssigned = false; }
    void start() override { addCharacterFromFaction(); }

    void getFactionManager();

    bool isCharacterFriendly(const std::string& otherFaction);
    virtual bool isCharacterEnemy(const std::string& characterToCheckFacionName);
    bool isCharacterNeutral(const std::string& otherFaction);
    bool isAttackerEnemy(const std::string& attackerFaction);
    bool checkIfCharacterBelongsToFaction(const std::string& faction, SceneObject* character);
    void removeCharacterAsTargetOnSameFaction(SceneObject* character);
    void alertFactionOnSpotted(float radius, SceneObject* target, Vector3 position);
    bool isCharacterDetectedAsEnemyByOtherFaction(SceneObject* character);
    void changeFactionRelation(const std::string& otherFaction,
                               factionSystem::relationInfo::relationType type);
    void setFriendRelationWithFactionByName(const std::string& otherFaction);
    void setEnemyRelationWithFactionByName(const std::string& otherFaction);
    void setNeutralRelationWithFactionByName(const std::string& otherFaction);

    void addDetectedEnemyFromFaction(SceneObject* enemy);
    void removeDetectedEnemyFromFaction(SceneObject* enemy);
    void clearDetectedEnemyFromFaction() { currentDetectedEnemyList.clear(); }

    // Called from start() and again by the in-game faction change, so an override must cope with
    // running more than once.
    virtual void addCharacterFromFaction();
    virtual void removeCharacterDeadFromFaction();
    // Changes name and index only; it neither registers again nor clears targets, unlike the
    // in-game variant below.
    virtual void changeCharacterToFaction(const std::string& factionToChange);
    void changeCharacterToFactionAndCleanTargetListIngame(const std::string& factionToChange);

    // ---- engine messages to the own character ----
    void sendSignalToRemoveCharacterAsTargetOnSameFaction(SceneObject* target);
    void checkCharactersAround();
    void alertFaction(SceneObject* target);

    const std::string& getFactionName() const { return factionName; }
    Transform* getCharacterTransform() const { return characterTransform.get(); }
    void getFactionList();

  private:
    void setRelationByName(const std::string& otherFaction,
                           factionSystem::relationInfo::relationType type);
};
