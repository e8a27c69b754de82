#include "src/ai/factionSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/characterFactionManager.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"

using relationType = factionSystem::relationInfo::relationType;

engine::Ref<factionSystem> factionSystem::_factionSystemInstance;

factionSystem* factionSystem::Instance() {
    return _factionSystemInstance.get();
}

void factionSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _factionSystemInstance, instanceInitialized);
}

void factionSystem::awake() {
    getComponentInstance();
}

const engine::MessageTable* factionSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &factionSystem::getComponentInstance);
    return &table;
}

// A character's index that does not address the table (scene data out of step) answers as if
// the character had no faction: nothing is friendly and every query stays safe.
const factionSystem::factionInfo* factionSystem::faction(int index) const {
    if (index < 0 || index >= static_cast<int>(factionList.size())) return nullptr;
    return &factionList[index];
}

const factionSystem::relationInfo* factionSystem::findRelation(
    int factionIndex, const std::string& otherFaction) const {
    const factionInfo* own = faction(factionIndex);
    if (!own) return nullptr;
    for (const relationInfo& r : own->relationWithFactions)
        if (r.factionName == otherFaction) return &r;
    return nullptr;
}

bool factionSystem::isCharacterFriendly(int factionIndex, const std::string& other) const {
    const factionInfo* own = faction(factionIndex);
    if (!own) return false;
    if (own->Name == other) return true;
    const relationInfo* r = findRelation(factionIndex, other);
    return r && r->relation == relationType::friend_;
}

bool factionSystem::isCharacterEnemy(int factionIndex, const std::string& other) const {
    const factionInfo* own = faction(factionIndex);
    if (!own) return false;
    if (own->Name == other) return false;
    const relationInfo* r = findRelation(factionIndex, other);
    return !r || r->relation == relationType::enemy;
}

bool factionSystem::isCharacterNeutral(int factionIndex, const std::string& other) const {
    const factionInfo* own = faction(factionIndex);
    if (!own) return false;
    if (own->Name == other) return false;
    const relationInfo* r = findRelation(factionIndex, other);
    return !r || r->relation == relationType::neutral;
}

bool factionSystem::isAttackerEnemy(int factionIndex, const std::string& attacker,
                                    bool checkForFriendlyFactionAttackers,
                                    bool changeFactionRelationWithFriendlyAttackers) {
    const factionInfo* own = faction(factionIndex);
    if (!own) return false;
    if (own->Name == attacker) return own->friendlyFireTurnIntoEnemies;
    const relationInfo* r = findRelation(factionIndex, attacker);
    if (!r || r->relation == relationType::enemy) return true;
    if (!checkForFriendlyFactionAttackers || !own->turnToEnemyIfAttack) return false;
    if (!changeFactionRelationWithFriendlyAttackers || !own->turnFactionToEnemy) return true;
    changeFactionRelation(factionIndex, attacker, relationType::enemy);
    return true;
}

bool factionSystem::checkIfCharacterBelongsToFaction(const std::string& name,
                                                     SceneObject* character) const {
    if (!character) return false;
    const auto* member = character->getComponent<characterFactionManager>();
    return member && member->factionName == name;
}

bool factionSystem::isCharacterDetectedAsEnemyByOtherFaction(SceneObject* character) const {
    for (const Ref<characterFactionManager>& m : characterFactionManagerList) {
        if (!m) continue;
        for (const Ref<SceneObject>& e : m->currentDetectedEnemyList)
            if (e.get() == character) return true;
    }
    return false;
}

void factionSystem::changeFactionRelation(int factionIndex, const std::string& other,
                                          relationType type) {
    if (factionIndex < 0 || factionIndex >= static_cast<int>(factionList.size())) return;
    factionInfo& own = factionList[factionIndex];
    if (own.Name != other)
        for (relationInfo& r : own.relationWithFactions)
            if (r.factionName == other) r.relation = type;
    // Copied: a member's answer may register or unregister characters.
    const auto members = characterFactionManagerList;
    for (const Ref<characterFactionManager>& m : members)
        if (m && m->factionName == own.Name) m->checkCharactersAround();
}

void factionSystem::removeEnemiesFromNewFriendFaction(int factionIndex) {
    const factionInfo* own = faction(factionIndex);
    if (!own) return;
    const std::string name = own->Name;
    const auto members = characterFactionManagerList;
    for (const Ref<characterFactionManager>& m : members)
        if (m && m->factionName == name)
            QRN_Utils::removeEnemiesFromNewFriendFaction(m->characterTransform.get());
}

void factionSystem::removeEnemiesFromCharacter(int factionIndex, Transform* character) {
    const factionInfo* own = faction(factionIndex);
    if (!own) return;
    for (const Ref<characterFactionManager>& m : characterFactionManagerList) {
        if (m && m->factionName == own->Name && m->characterTransform.get() == character) {
            QRN_Utils::removeEnemiesFromNewFriendFaction(character);
            return;
        }
    }
}

void factionSystem::removeCharacterAsTargetOnSameFaction(SceneObject* character, int factionIndex) {
    const factionInfo* own = faction(factionIndex);
    if (!own) return;
    const std::string name = own->Name;
    const auto members = characterFactionManagerList;
    for (const Ref<characterFactionManager>& m : members)
        if (m && (m->factionName == name || !isCharacterEnemy(m->factionIndex, name)))
            m->sendSignalToRemoveCharacterAsTargetOnSameFaction(character);
}

void factionSystem::alertFactionOnSpotted(int factionIndex, float radius, SceneObject* target,
                                          Vector3 position) {
    const factionInfo* own = faction(factionIndex);
    if (!own) return;
    const std::string name = own->Name;
    const auto members = characterFactionManagerList;
    for (const Ref<characterFactionManager>& m : members) {
        if (!m || m->factionName != name || !m->characterTransform) continue;
        if (Vector3::distance(m->characterTransform->position(), position) <= radius)
            m->alertFaction(target);
    }
}

void factionSystem::addCharacterToList(characterFactionManager* member) {
    if (!member) return;
    for (const Ref<characterFactionManager>& m : characterFactionManagerList)
        if (m.get() == member) return;
    characterFactionManagerList.push_back(member);
}

void factionSystem::removeCharacterToList(characterFactionManager* member) {
    auto& list = characterFactionManagerList;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [member](const auto& m) { return m.get() == member; }),
               list.end());
}

int factionSystem::getFactionIndex(const std::string& name) const {
    for (size_t i = 0; i < factionList.size(); ++i)
        if (factionList[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool factionSystem::checkIfFactionExists(const std::string& name) const {
    return getFactionIndex(name) >= 0;
}

bool factionSystem::checkIfFactionExistsInStringList(const std::string& name) const {
    return std::find(factionStringList.begin(), factionStringList.end(), name) !=
           factionStringList.end();
}

bool factionSystem::factionContainsRelation(int factionIndex, const std::string& other) const {
    const factionInfo* own = faction(factionIndex);
    return own && (own->Name == other || findRelation(factionIndex, other));
}

void factionSystem::getFactionStringList() {
    factionStringList.clear();
    for (const factionInfo& f : factionList) factionStringList.push_back(f.Name);
}

void factionSystem::addFaction() {
    factionInfo f;
    f.Name = "New Faction";
    factionList.push_back(f);
}

void factionSystem::removeFaction(int index) {
    if (index >= 0 && index < static_cast<int>(factionList.size()))
        factionList.erase(factionList.begin() + index);
}

void factionSystem::updateFactionsList() {
    const int before = static_cast<int>(factionStringList.size());
    getFactionStringList();
    const int difference = static_cast<int>(factionStringList.size()) - before;
    if (difference < 0)
        engine::Debug::log(std::to_string(-difference) + " factions were removed");
    else if (difference > 0)
        engine::Debug::log(std::to_string(difference) + " factions were added");
    else
        engine::Debug::log("No factions were added or removed");

    if (factionList.size() > 1) {
        engine::Debug::log("Checking for factions removed");
        for (factionInfo& f : factionList)
            for (int j = static_cast<int>(f.relationWithFactions.size()) - 1; j >= 0; --j) {
                const std::string other =
                    f.relationWithFactions[static_cast<size_t>(j)].factionName;
                if (checkIfFactionExistsInStringList(other)) continue;
                engine::Debug::log("faction " + other + " was removed, removing relation with " +
                                   f.Name);
                f.relationWithFactions.erase(f.relationWithFactions.begin() + j);
            }
    }

    engine::Debug::log("Updating factions relations index");
    for (factionInfo& f : factionList)
        for (relationInfo& r : f.relationWithFactions) {
            const int index = getFactionIndex(r.factionName);
            if (index < 0 || index >= r.factionIndex) continue;
            engine::Debug::log("Updating faction " + f.Name + " relation index on faction " +
                               r.factionName + " with index " + std::to_string(index));
            r.factionIndex = index;
        }

    engine::Debug::log("Updating relations with new factions added");
    for (factionInfo& owner : factionList)
        for (size_t k = 0; k < factionList.size(); ++k) {
            const factionInfo& other = factionList[k];
            if (&other == &owner) continue;
            const bool listed = std::any_of(
                owner.relationWithFactions.begin(), owner.relationWithFactions.end(),
                [&other](const relationInfo& r) { return r.factionName == other.Name; });
            if (listed) continue;
            engine::Debug::log("New relation to configure on " + owner.Name + " and " + other.Name +
                               " has been added");
            owner.relationWithFactions.push_back(
                {other.Name, static_cast<int>(k), relationInfo::relationType::friend_});
        }
}
