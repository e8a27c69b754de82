// The scene's factions and their directed relations, and the characters registered with them at
// run time. A named scene manager: one per scene, found through `Instance` or created by name
// through the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class characterFactionManager;

class factionSystem : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Faction System";
    static std::string getMainManagerName() { return mainManagerName; }

    // One directed relation, from the owning faction towards another.
    struct relationInfo {
        enum class relationType : int { friend_ = 0, enemy = 1, neutral = 2 };
        std::string factionName;
        int factionIndex = 0;
        relationType relation = relationType::friend_;
    };

    struct factionInfo {
        std::string Name;
        bool turnToEnemyIfAttack = false;
        bool turnFactionToEnemy = false;
        bool friendlyFireTurnIntoEnemies = false;
        std::vector<relationInfo> relationWithFactions;
    };

    std::vector<factionInfo> factionList;
    std::vector<std::string> factionStringList;
    std::vector<Ref<characterFactionManager>> characterFactionManagerList;

    // The registered manager of the running scene, or null.
    static factionSystem* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    // ---- relation queries; a faction the own one has no entry for is an enemy ----
    bool isCharacterFriendly(int factionIndex, const std::string& otherFaction) const;
    bool isCharacterEnemy(int factionIndex, const std::string& otherFaction) const;
    bool isCharacterNeutral(int factionIndex, const std::string& otherFaction) const;
    bool isAttackerEnemy(int factionIndex, const std::string& attackerFaction,
                         bool checkForFriendlyFactionAttackers,
                         bool changeFactionRelationWithFriendlyAttackers);
    bool checkIfCharacterBelongsToFaction(const std::string& faction, SceneObject* character) const;
    bool isCharacterDetectedAsEnemyByOtherFaction(SceneObject* character) const;

    // ---- changes and signals ----
    void changeFactionRelation(int factionIndex, const std::string& otherFaction,
                               relationInfo::relationType type);
    void removeEnemiesFromNewFriendFaction(int factionIndex);
    void removeEnemiesFromCharacter(int factionIndex, Transform* character);
    void removeCharacterAsTargetOnSameFaction(SceneObject* character, int factionIndex);
    void alertFactionOnSpotted(int factionIndex, float radius, SceneObject* target,
                               Vector3 position);

    // ---- registration ----
    // Registers a character once; unregistering one that is not listed does nothing.
    void addCharacterToList(characterFactionManager* member);
    void removeCharacterToList(characterFactionManager* member);

    // ---- the table ----
    // Index of the first faction of that name, -1 when none.
    int getFactionIndex(const std::string& name) const;
    bool checkIfFactionExists(const std::string& name) const;
    bool checkIfFactionExistsInStringList(const std::string& name) const;
    bool factionContainsRelation(int factionIndex, const std::string& otherFaction) const;
    void getFactionStringList();
    void addFaction();
    void removeFaction(int index);
    void updateFactionListNames() { getFactionStringList(); }
    // Reconciles every faction's relations with the faction list, logging each change:
    // relations with removed factions go, indices follow, new pairs get a friendly relation.
    void updateFactionsList();

  private:
    static engine::Ref<factionSystem> _factionSystemInstance;
    bool instanceInitialized = false;

    const factionInfo* faction(int index) const;
    // The own faction's first entry for `otherFaction`, or null.
    const relationInfo* findRelation(int factionIndex, const std::string& otherFaction) const;
};
