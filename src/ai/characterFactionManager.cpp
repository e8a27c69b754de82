/*
 * Ties a character to its faction in the scene's factionSystem and relays questions and relation
 * changes with the character's own faction index. start() looks up the manager and registers the
 * character; until a lookup succeeds, questions answer false and changes are ignored. Faction
 * changes resolve a name to an index first and keep both fields in step. The enemy list is kept
 * locally, while alerts go out as named messages to the character's own scene object.
 */
#include "src/ai/characterFactionManager.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

using relationType = factionSystem::relationInfo::relationType;

// Looks the manager up once and then relies on the flag. Callers that need a fresh lookup clear
// factionManagerAssigned first; a failed lookup leaves it false, so the next call tries again.
void characterFactionManager::getFactionManager() {
    if (factionManagerAssigned) return;
    factionManager = findOrCreateMainManager<factionSystem>(mainManagerName);
    factionManagerAssigned = factionManager.get() != nullptr;
}

bool characterFactionManager::isCharacterFriendly(const std::string& other) {
    return factionManagerAssigned && factionManager &&
           factionManager->isCharacterFriendly(factionIndex, other);
}

bool characterFactionManager::isCharacterEnemy(const std::string& other) {
    return factionManagerAssigned && factionManager &&
           factionManager->isCharacterEnemy(factionIndex, other);
}

bool characterFactionManager::isCharacterNeutral(const std::string& other) {
    return factionManagerAssigned && factionManager &&
           factionManager->isCharacterNeutral(factionIndex, other);
}

// Unlike the other questions, this one passes the two friendly-attacker options along, and the
// second lets the manager change the relation, so asking may have an effect.
bool characterFactionManager::isAttackerEnemy(const std::string& attacker) {
    return factionManagerAssigned && factionManager &&
           factionManager->isAttackerEnemy(factionIndex, attacker, checkForFriendlyFactionAttackers,
                                           changeFactionRelationWithFriendlyAttackers);
}

bool characterFactionManager::checkIfCharacterBelongsToFaction(const std::string& faction,
                                                               SceneObject* character) {
    return factionManagerAssigned && factionManager &&
           factionManager->checkIfCharacterBelongsToFaction(faction, character);
}

void characterFactionManager::removeCharacterAsTargetOnSameFaction(SceneObject* character) {
    if (factionManagerAssigned && factionManager)
        factionManager->removeCharacterAsTargetOnSameFaction(character, factionIndex);
}

void characterFactionManager::alertFactionOnSpotted(float radius, SceneObject* target,
                                                    Vector3 position) {
    if (factionManagerAssigned && factionManager)
        factionManager->alertFactionOnSpotted(factionIndex, radius, target, position);
}

bool characterFactionManager::isCharacterDetectedAsEnemyByOtherFaction(SceneObject* character) {
    return factionManagerAssigned && factionManager &&
           factionManager->isCharacterDetectedAsEnemyByOtherFaction(character);
}

void characterFactionManager::changeFactionRelation(const std::string& other, relationType type) {
    if (factionManagerAssigned && factionManager)
        factionManager->changeFactionRelation(factionIndex, other, type);
}

// Changes the relation first and then has the manager clean up enemies for this faction, whichever
// of the three relations was set. changeFactionRelation alone skips that cleanup.
void characterFactionManager::setRelationByName(const std::string& other, relationType type) {
    if (!factionManagerAssigned || !factionManager) return;
    changeFactionRelation(other, type);
    factionManager->removeEnemiesFromNewFriendFaction(factionIndex);
}

void characterFactionManager::setFriendRelationWithFactionByName(const std::string& other) {
    setRelationByName(other, relationType::friend_);
}

void characterFactionManager::setEnemyRelationWithFactionByName(const std::string& other) {
    setRelationByName(other, relationType::enemy);
}

void characterFactionManager::setNeutralRelationWithFactionByName(const std::string& other) {
    setRelationByName(other, relationType::neutral);
}

// Ignores null and enemies already listed, so each enemy added here appears once and a single
// removal is enough.
void characterFactionManager::addDetectedEnemyFromFaction(SceneObject* enemy) {
    if (!enemy) return;
    for (const Ref<SceneObject>& e : currentDetectedEnemyList)
        if (e.get() == enemy) return;
    currentDetectedEnemyList.push_back(enemy);
}

// An enemy that is not listed changes nothing. Passing null removes the entries whose reference is
// null.
void characterFactionManager::removeDetectedEnemyFromFaction(SceneObject* enemy) {
    auto& list = currentDetectedEnemyList;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [enemy](const Ref<SceneObject>& e) { return e.get() == enemy; }),
               list.end());
}

void characterFactionManager::addCharacterFromFaction() {
    // Clearing the flag forces a new lookup, so a manager kept from earlier is not reused blindly.
    factionManagerAssigned = false;
    getFactionManager();
    if (factionManagerAssigned) factionManager->addCharacterToList(this);
    // Filled only when empty, so a transform assigned beforehand is kept.
    if (!characterTransform) characterTransform = &transform();
}

// The manager reference and its flag stay set, so faction questions are still answered after the
// removal.
void characterFactionManager::removeCharacterDeadFromFaction() {
    currentDetectedEnemyList.clear();
    if (factionManagerAssigned && factionManager) factionManager->removeCharacterToList(this);
}

void characterFactionManager::changeCharacterToFaction(const std::string& name) {
    factionManagerAssigned = false;
    getFactionManager();
    if (!factionManagerAssigned) return;
    const int index = factionManager->getFactionIndex(name);
    // An unknown name gives a negative index; returning here leaves the old name and index as a
    // matching pair.
    if (index < 0) return;
    factionName = name;
    factionIndex = index;
}

// For a character already in play: besides changing the name and index, it registers again and has
// the manager clear enemies. An unknown faction name changes nothing.
void characterFactionManager::changeCharacterToFactionAndCleanTargetListIngame(
    const std::string& name) {
    getFactionManager();
    if (!factionManagerAssigned) return;
    const int index = factionManager->getFactionIndex(name);
    if (index < 0) return;
    factionIndex = index;
    factionName = name;
    // Runs after the new index is stored, so the manager is handed a character already in its new
    // faction. It also fills characterTransform, which the next line needs.
    addCharacterFromFaction();
    // Tested again because the registration above repeated the lookup and may have come back
    // empty.
    if (factionManager) factionManager->removeEnemiesFromCharacter(index, characterTransform.get());
}

// The message is found by its text, so the compiler will not notice a renamed handler. Without a
// character transform nothing is sent.
void characterFactionManager::sendSignalToRemoveCharacterAsTargetOnSameFaction(
    SceneObject* target) {
    if (Transform* t = characterTransform.get())
        t->sceneObject().sendMessage("sendSignalToRemoveCharacterAsTarget",
                                     engine::MessageArgument(target));
}

void characterFactionManager::checkCharactersAround() {
    if (Transform* t = characterTransform.get())
        t->sceneObject().sendMessage("checkCharactersAroundAI");
}

void characterFactionManager::alertFaction(SceneObject* target) {
    if (Transform* t = characterTransform.get())
        t->sceneObject().sendMessage("enemyAlert", engine::MessageArgument(target));
}

// Clears the old names before the lookup, so the list ends up empty when there is no manager.
void characterFactionManager::getFactionList() {
    factionStringList.clear();
    getFactionManager();
    if (factionManagerAssigned)
        for (const auto& f : factionManager->factionList) factionStringList.push_back(f.Name);
}
