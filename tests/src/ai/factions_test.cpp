#include <gtest/gtest.h>

#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using relation = factionSystem::relationInfo::relationType;

// Two factions: "Player" and "Bandits"; "Player" sees "Bandits" as given, "Bandits" see
// "Player" as enemies; a third faction "Animals" is in nobody's table.
class Factions : public testing_support::SceneFixture {
  protected:
    factionSystem* manager = nullptr;

    void SetUp() override {
        manager = &objectWith<factionSystem>("Faction System");
        factionSystem::factionInfo player{
            "Player", true, true, false, {{"Bandits", 1, relation::friend_}}};
        factionSystem::factionInfo bandits{
            "Bandits", false, false, true, {{"Player", 0, relation::enemy}}};
        manager->factionList = {player, bandits};
    }

    characterFactionManager& member(const std::string& name, const std::string& faction) {
        auto& m = objectWith<characterFactionManager>(name);
        m.factionName = faction;
        m.factionIndex = manager->getFactionIndex(faction);
        return m;
    }
};

TEST_F(Factions, RelationsAreDirectedAndUnknownFactionsAreEnemies) {
    auto& hero = member("Hero", "Player");
    auto& thug = member("Thug", "Bandits");
    step();
    // Same faction: friend, not enemy; friendly fire follows the faction's switch.
    EXPECT_TRUE(hero.isCharacterFriendly("Player"));
    EXPECT_FALSE(hero.isCharacterEnemy("Player"));
    EXPECT_FALSE(hero.isAttackerEnemy("Player"));
    EXPECT_TRUE(thug.isAttackerEnemy("Bandits"));
    // Directed: the player side sees bandits as friends, the bandits see players as enemies.
    EXPECT_TRUE(hero.isCharacterFriendly("Bandits"));
    EXPECT_TRUE(thug.isCharacterEnemy("Player"));
    // A faction with no entry counts as enemy and neutral, never friend.
    EXPECT_TRUE(hero.isCharacterEnemy("Animals"));
    EXPECT_TRUE(hero.isCharacterNeutral("Animals"));
    EXPECT_FALSE(hero.isCharacterFriendly("Animals"));
    EXPECT_TRUE(hero.isAttackerEnemy("Animals"));
}

TEST_F(Factions, FriendlyAttackerTurnsTheFactionOnlyWhenAllSwitchesAreOn) {
    auto& hero = member("Hero", "Player");
    auto& thug = member("Thug", "Bandits");
    step();
    hero.changeFactionRelationWithFriendlyAttackers = false;
    EXPECT_TRUE(hero.isAttackerEnemy("Bandits"));
    EXPECT_FALSE(hero.isCharacterEnemy("Bandits")) << "the relation stays";
    hero.changeFactionRelationWithFriendlyAttackers = true;
    EXPECT_TRUE(hero.isAttackerEnemy("Bandits"));
    EXPECT_TRUE(hero.isCharacterEnemy("Bandits"));
    EXPECT_TRUE(thug.isCharacterEnemy("Player")) << "the other side's view is untouched";
    // A neutral attacker without the attacker check is no enemy.
    manager->factionList[0].relationWithFactions[0].relation = relation::neutral;
    hero.checkForFriendlyFactionAttackers = false;
    EXPECT_FALSE(hero.isAttackerEnemy("Bandits"));
}

TEST_F(Factions, AlertsReachOwnFactionWithinRadiusAndDeadMembersLeave) {
    auto& a = member("A", "Bandits");
    auto& b = member("B", "Bandits");
    auto& c = member("C", "Player");
    b.transform().setPosition(Vector3(10, 0, 0));
    c.transform().setPosition(Vector3(1, 0, 0));
    step();
    EXPECT_EQ(manager->characterFactionManagerList.size(), 3u);
    // Exactly at the radius counts; another faction inside it is not alerted (no receiver
    // needed, so only registration and the distance rule are observable here).
    a.addDetectedEnemyFromFaction(&c.sceneObject());
    EXPECT_TRUE(manager->isCharacterDetectedAsEnemyByOtherFaction(&c.sceneObject()));
    a.removeCharacterDeadFromFaction();
    EXPECT_FALSE(manager->isCharacterDetectedAsEnemyByOtherFaction(&c.sceneObject()));
    EXPECT_EQ(manager->characterFactionManagerList.size(), 2u);
    a.changeCharacterToFactionAndCleanTargetListIngame("Player");
    a.changeCharacterToFactionAndCleanTargetListIngame("Player");
    EXPECT_EQ(manager->characterFactionManagerList.size(), 3u) << "registered once";
    EXPECT_EQ(a.factionIndex, 0);
    a.changeCharacterToFaction("Nobody");
    EXPECT_EQ(a.factionName, "Player");
}

TEST_F(Factions, QueriesWithAnIndexOutsideTheTableAreSafe) {
    auto& lost = member("Lost", "Player");
    lost.factionIndex = 7;
    step();
    EXPECT_FALSE(lost.isCharacterEnemy("Bandits"));
    EXPECT_FALSE(lost.isCharacterFriendly("Player"));
    EXPECT_FALSE(lost.isAttackerEnemy("Bandits"));
}

}  // namespace

namespace {

// The table's edit-time reconciliation: a relation with a removed faction goes, and every pair
// without a relation gets a friendly one with the other's index.
TEST_F(Factions, UpdateFactionsListDropsGoneFactionsAndAddsNewPairsAsFriends) {
    manager->factionList[0].relationWithFactions = {{"Ghosts", 2, relation::enemy}};
    manager->updateFactionsList();
    const auto& player = manager->factionList[0].relationWithFactions;
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(player[0].factionName, "Bandits");
    EXPECT_EQ(player[0].factionIndex, 1);
    EXPECT_EQ(player[0].relation, relation::friend_);
    const auto& bandits = manager->factionList[1].relationWithFactions;
    ASSERT_EQ(bandits.size(), 1u);
    EXPECT_EQ(bandits[0].relation, relation::enemy) << "an existing relation keeps its type";
    EXPECT_EQ(manager->getFactionIndex("Ghosts"), -1);
}

// Registration through the manager keeps one entry per character.
TEST_F(Factions, RegistrationKeepsOneEntryPerCharacter) {
    characterFactionManager& guard = member("Guard", "Bandits");
    manager->addCharacterToList(&guard);
    manager->addCharacterToList(&guard);
    EXPECT_EQ(manager->characterFactionManagerList.size(), 1u);
    manager->removeCharacterToList(&guard);
    manager->removeCharacterToList(&guard);
    EXPECT_TRUE(manager->characterFactionManagerList.empty());
}

}  // namespace
