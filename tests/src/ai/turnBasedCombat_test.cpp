// A turn-based combat run by the player's combat menu: the teams it builds, the order of turns
// (extra turns, dead members skipped, team changes), a command chosen from its button and run for
// its duration, an item used in combat, the three ways out (won, lost, run away), and the
// combat camera's hand-over from the rig to a pivot and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"
#include "src/ai/behaviors/turnBasedCombatAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/hud/turnBasedCombatChararcterUIInfoObject.h"
#include "src/ui/widgets/simpleUIButtonInfo.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Groups raw pointers to one combatant's scene object and parts, so a fighter can be copied freely
// into lists and the copies still reach the same object. It owns nothing, and it is usable only
// once equip() has filled actions and team.
struct fighter {
    engine::SceneObject* root = nullptr;
    health* life = nullptr;
    turnBasedCombatActionsSystem* actions = nullptr;
    turnBasedCombatTeamInfo* team = nullptr;
};

// Builds one hero against two bandits, wired to a combat manager and a menu with a single command,
// "Strike". Tests adjust the parts first, then call open(), because formations, cameras, stat bars
// and respawn points are taken up when the combat opens.
class TurnBasedCombat : public ItemsScene {
  protected:
    turnBasedCombatSystem* manager = nullptr;
    turnBasedCombatUISystem* menu = nullptr;
    AIAroundManager* around = nullptr;
    friendListManager* friends = nullptr;
    itemsCharacter hero;
    fighter player;
    std::vector<fighter> bandits;
    // Names of fighters in the order their turns began. An extra turn adds the same name again, so
    // repeats are meaningful.
    std::vector<std::string> turns;
    // What the menu reports as used: a command's name, or for an item its name followed by "
    // used".
    std::vector<std::string> used;
    engine::SceneObject* strikeButton = nullptr;
    // Keeps the formations alive, since the manager is handed plain pointers to them. Holding each
    // one through a unique_ptr keeps its address fixed when the vector grows, so references
    // returned by formation() stay valid.
    std::vector<std::unique_ptr<turnBasedCombatTeamPositionsInfoData>> assets;

    // Creates a formation but does not register it; the caller must push its address to the
    // manager's list. Pass 0 slots when the positions are to be written out by hand afterwards.
    turnBasedCombatTeamPositionsInfoData& formation(const std::string& name, int slots,
                                                    bool playerSide) {
        assets.push_back(std::make_unique<turnBasedCombatTeamPositionsInfoData>());
        auto& data = *assets.back();
        data.Name = name;
        data.usedForPlayerTeam = playerSide;
        data.turnBasedCombatCharacterPositionsInfoList.resize(slots);
        return data;
    }

    // Gives the fighter its combat parts and enters them in its registry. The root must already
    // carry a playerComponentsManager, because the pointer found here is used without a check.
    void equip(fighter& f) {
        auto* registry = f.root->getComponent<playerComponentsManager>();
        f.actions = &f.root->addComponent<turnBasedCombatActionsSystem>();
        f.team = &f.root->addComponent<turnBasedCombatTeamInfo>();
        registry->mainTurnBasedCombatActionsSystem = f.actions;
        registry->mainTurnBasedCombatTeamInfo = f.team;
        f.actions->useEventOnCurrentCharacterTurn = true;
        const std::string name = f.root->name();
        // The name is captured by value because the listener outlives this call, while f may be a
        // local of bandit() that is copied and gone.
        f.actions->eventOnCurrentCharacterTurn.addListener([this, name] { turns.push_back(name); });
    }

    // The registry is added before equip() runs, since equip() looks it up on the root. Health is
    // entered here because equip() does not touch it.
    fighter bandit(const std::string& name, Vector3 at) {
        fighter f;
        f.root = &object(name);
        f.root->transform().setPosition(at);
        auto& registry = f.root->addComponent<playerComponentsManager>();
        f.life = &f.root->addComponent<health>();
        registry.mainHealth = f.life;
        equip(f);
        return f;
    }

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        player.root = hero.object;
        player.life = hero.life;
        equip(player);
        // The hero is alone in his team, which is why the tests expect one entry on the player's
        // side.
        player.team->addCharacterToTeamList(player.root);
        auto* registry = player.root->getComponent<playerComponentsManager>();
        around = &player.root->addComponent<AIAroundManager>();
        friends = &player.root->addComponent<friendListManager>();
        registry->mainAIAroundManager = around;
        registry->mainFriendListManager = friends;

        // Both bandits are given the same list object rather than one each. The first receives it
        // while it holds only himself; the second is added on the next pass.
        auto shared = std::make_shared<turnBasedCombatTeamInfo::teamList>();
        for (int i = 0; i < 2; ++i) {
            // Places the bandits at (0, 0, 6) and (2, 0, 6), named "Bandit 1" and "Bandit 2"
            // though their indices are 0 and 1.
            fighter b = bandit("Bandit " + std::to_string(i + 1), {2.0f * i, 0, 6});
            shared->push_back(b.root);
            b.team->setCharacterTeamList(shared);
            bandits.push_back(b);
        }
        // The leader is also the one whose team part carries the defeat and reward events in the
        // won-combat test.
        bandits[0].team->isTeamLeader = true;
        // Lists the bandits as enemies near the player. Leaving a combat empties this list, so a
        // test that expects a second fight has to fill it again.
        for (fighter& b : bandits) around->charactersAround.push_back(&b.root->transform());

        manager = &objectWith<turnBasedCombatSystem>("Turn Combat System");
        manager->setCurrentPlayer(player.root);
        menu = &objectWith<turnBasedCombatUISystem>("Combat Menu");
        menu->mainTurnBasedCombatSystem = manager;
        menu->mainPlayer = player.root;
        menu->mainPlayerComponentsManager = registry;
        menu->mainFriendListManager = friends;
        menu->mainInventoryManager = hero.inventory;
        // Set after the references above have been filled in by hand, to mark the menu's wiring as
        // done.
        menu->componentsAssigned = true;
        menu->useEventOnCommandUsed = true;
        menu->eventOnCommandUsed.addListener([this](std::string s) { used.push_back(s); });
        strikeButton = &object("Strike Button");
        turnBasedCombatUISystem::commandCategoryInfo attacks;
        attacks.Name = "Attacks";
        turnBasedCombatUISystem::commandInfo strike;
        strike.Name = "Strike";
        strike.commandName = "Strike";
        // One second, or about 60 frames of step(). The frame counts in the command test are
        // chosen around this value.
        strike.commandDuration = 1;
        strike.commandButton = strikeButton;
        // The list stores a copy, so the command must be complete before it is pushed, and its
        // category likewise before it goes to the menu.
        attacks.commandInfoList.push_back(strike);
        menu->commandCategoryInfoList.push_back(attacks);
        step(2);
    }

    void open() {
        manager->activateTurnBasedCombat();
        step(2);
    }
    // Ends the acting character's turn as its brain or its command would, and lets the menu
    // choose the next one.
    void endTurn() {
        // Follows the menu's record of the acting character without a check, so a combat must be
        // open. The frames stepped afterwards give the menu time to start the next turn and record
        // its name.
        menu->currentCharacterInfo.mainTurnBasedCombatActionsSystem->setNextTurn();
        step(3);
    }
};

TEST_F(TurnBasedCombat, opensWithBothTeamsAndThePlayerActingFirst) {
    open();
    ASSERT_TRUE(menu->menuOpened);
    EXPECT_TRUE(manager->turnBasedCombatActive);
    ASSERT_EQ(menu->playerTeamCharacterList.size(), 1u);
    ASSERT_EQ(menu->enemyTeamCharacterList.size(), 2u);
    EXPECT_TRUE(menu->playerTeamCharacterList[0].isPlayer);
    EXPECT_EQ(menu->enemyTeamCharacterList[1].mainGameObject.get(), bandits[1].root);
    EXPECT_TRUE(menu->currentTurnForPlayerTeam);
    // Exactly one entry: opening starts the hero's turn once and does not pass on to anyone else
    // within the two frames.
    EXPECT_EQ(turns, std::vector<std::string>{"Hero"});
    EXPECT_EQ(menu->currentCharacterTargetInfo.mainGameObject.get(), bandits[0].root);
    // Even a fighter who is neither acting nor targeted is put into turn mode when the combat
    // opens.
    EXPECT_TRUE(bandits[1].actions->isTurnBasedCombatActionActive());
}

TEST_F(TurnBasedCombat, turnsPassByExtraTurnsAndSkipTheDead) {
    bandits[0].actions->canUseExtraTurns = true;
    // One extra turn means two in total, so four endTurn() calls after the hero's opening turn
    // give Bandit 1, Bandit 1, Bandit 2 and Hero, five names with the opening one.
    bandits[0].actions->amountOfExtraTurns = 1;
    open();
    for (int i = 0; i < 4; ++i) endTurn();
    // The bandit with one extra turn acts twice in a row; then the second bandit, then the hero.
    EXPECT_EQ(turns,
              (std::vector<std::string>{"Hero", "Bandit 1", "Bandit 1", "Bandit 2", "Hero"}));
    // A dead member whose turn comes is skipped: with the second bandit dead, the hero's turn
    // is followed by the first bandit's two turns and the hero's again.
    bandits[1].life->dead = true;
    // The hero is acting at this point and his name is already recorded, so the cleared list
    // starts with whoever follows him.
    turns.clear();
    for (int i = 0; i < 3; ++i) endTurn();
    EXPECT_EQ(turns, (std::vector<std::string>{"Bandit 1", "Bandit 1", "Hero"}));
}

TEST_F(TurnBasedCombat, targetRulesPickByPriorityThenInOrderAndNeverADeadOne) {
    open();
    // A reference to the menu's own list, so the changes made to the bandits below are seen by the
    // next target choice without opening the combat again.
    std::vector<turnBasedCombatUISystem::characterInfo>& enemies = menu->enemyTeamCharacterList;
    turnBasedCombatActionsSystem& rules = *player.actions;
    rules.selectTargetByCharacterPriority = true;
    bandits[0].actions->characterTargetPriority = 2;
    bandits[1].actions->characterTargetPriority = 5;
    // Priorities 2 and 5: the larger number wins, although the first bandit comes earlier in the
    // list.
    EXPECT_EQ(menu->getCurrentCharacterTarget(enemies), bandits[1].root);
    bandits[1].actions->characterTargetPriority = -1;
    bandits[0].actions->characterTargetPriority = -1;
    // No priority at or above 0: the in-order rule takes the first living one.
    EXPECT_EQ(menu->getCurrentCharacterTarget(enemies), bandits[0].root);
    rules.selectTargetByCharacterPriority = false;
    rules.selectTargetInOrder = false;
    rules.selectRandomTarget = true;
    bandits[0].life->dead = true;
    // The draw is random, so one call would prove little. A fair draw between two that ignored
    // death would name the living bandit twenty times in a row about once in a million runs.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(menu->getCurrentCharacterTarget(enemies), bandits[1].root);
    bandits[1].life->dead = true;
    // With nobody left alive the result is null, which a caller has to expect.
    EXPECT_EQ(menu->getCurrentCharacterTarget(enemies), nullptr);
}

TEST_F(TurnBasedCombat, aCommandFromItsButtonRunsItsDurationAndTheWonCombatIsLeft) {
    int defeated = 0;
    std::vector<engine::SceneObject*> rewarded;
    bandits[0].team->useEventOnTeamDefeated = true;
    bandits[0].team->eventOnTeamDefeated.addListener([&] { ++defeated; });
    // The reward event passes a scene object, so the listener stores what it receives; the test
    // later checks both how often it fired and for whom.
    bandits[0].team->useEventOnRewardForOpponentTeam = true;
    bandits[0].team->eventOnRewardForOpponentTeam.addListener(
        [&](engine::SceneObject* o) { rewarded.push_back(o); });
    int won = 0;
    menu->eventOnCombatWinned.addListener([&] { ++won; });
    auto& exitPanel = object("Exit Panel");
    menu->exitCombatAfterResultPanel = &exitPanel;
    open();
    menu->checkButtonPressed(strikeButton);
    EXPECT_EQ(used, std::vector<std::string>{"Strike"});
    EXPECT_TRUE(menu->playingCommandActive);
    // Another press while the command runs does nothing.
    menu->checkButtonPressed(strikeButton);
    EXPECT_EQ(used.size(), 1u);
    // Half of the strike's one second. The hero's opening turn must still be the only one
    // recorded.
    step(30);
    EXPECT_EQ(turns.size(), 1u) << "the turn ends after the command's duration only";
    // This sets the flag directly and deals no damage, so the death notice has to be given by hand
    // below.
    for (fighter& b : bandits) b.life->dead = true;
    // The last one's fall ends the turn at once (its death event); the result comes once,
    // although the strike's end then ends the turn again.
    bandits[1].actions->checkTeamsDeadStateAfterCharacterDeath();
    step(3);
    EXPECT_TRUE(menu->combatFinished);
    EXPECT_EQ(won, 1);
    // Brings the strike to 30 + 3 + 40 = 73 frames, past its 60, so its own end of turn has
    // happened by now. The win count must not rise to 2.
    step(40);
    EXPECT_TRUE(menu->combatWinned);
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(exitPanel.activeSelf());
    // The panel is still hidden 43 frames after the fall, about 0.7 s, and must be showing at 173
    // frames, about 2.9 s. A change to the delay has to stay between these two.
    step(130);
    EXPECT_TRUE(exitPanel.activeSelf());
    // Leaving through the result must undo the combat everywhere: the menu, the manager and the
    // hero's own turn mode are each checked.
    menu->exitFromCombatAfterWinningOrLoosing();
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(manager->turnBasedCombatActive);
    EXPECT_FALSE(player.actions->isTurnBasedCombatActionActive());
    EXPECT_EQ(defeated, 1);
    // One entry, the player's root: the losing team's reward goes to the opponent and is given
    // once.
    EXPECT_EQ(rewarded, std::vector<engine::SceneObject*>{player.root});
}

TEST_F(TurnBasedCombat, aLostCombatBringsThePlayerBackAtTheNearestRespawnPoint) {
    auto& respawn = object("Respawn");
    respawn.transform().setPosition({20, 0, 20});
    // Registered before open(), because the opening is what lifts the point; one added later would
    // keep its original height.
    manager->positionToRespawnList.push_back(&respawn.transform());
    int lost = 0;
    menu->eventOnCombatLost.addListener([&] { ++lost; });
    int defeated = 0;
    player.team->useEventOnTeamDefeated = true;
    player.team->eventOnTeamDefeated.addListener([&] { ++defeated; });
    open();
    // No ground under the point: it rose 3 m along its up direction when the combat opened.
    EXPECT_TRUE(respawn.transform().position() == Vector3(20, 3, 20));
    // Passes the turn from the hero to the first bandit, so the hero dies during an enemy turn.
    // The second endTurn() is where the menu finds the player's team dead.
    endTurn();
    player.life->dead = true;
    endTurn();
    EXPECT_TRUE(menu->combatFinished);
    EXPECT_FALSE(menu->combatWinned);
    EXPECT_TRUE(menu->allPlayerTeamDead);
    EXPECT_EQ(lost, 1);
    menu->exitFromCombatAfterWinningOrLoosing();
    EXPECT_EQ(defeated, 1);
    // The hero is put at the lifted point, y = 3, not at the height the respawn object was given
    // at first.
    EXPECT_TRUE(player.root->transform().position() == Vector3(20, 3, 20));
    EXPECT_FALSE(menu->menuOpened);
}

TEST_F(TurnBasedCombat, aLostCombatWithoutRespawnPointsLeavesThePlayerWhereItFell) {
    // A place away from the origin, so that staying put can be told apart from being reset to
    // zero.
    player.root->transform().setPosition({4, 0, -3});
    open();
    endTurn();
    player.life->dead = true;
    endTurn();
    ASSERT_TRUE(menu->combatFinished);
    menu->exitFromCombatAfterWinningOrLoosing();
    EXPECT_TRUE(player.root->transform().position() == Vector3(4, 0, -3));
}

TEST_F(TurnBasedCombat, runningAwayClosesTheCombatAndArmsTheStartCheckAgain) {
    int ran = 0;
    menu->eventOnRunFromCombat.addListener([&] { ++ran; });
    open();
    step(10);
    // Taken just before running away, so the comparison below shows that the manager stamped the
    // time during this call and not earlier.
    const float before = engine::Time::time();
    menu->runFromCurrentCombat();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(menu->menuOpened);
    EXPECT_FALSE(manager->turnBasedCombatActive);
    EXPECT_GE(manager->lastTimeCombatRunActive, before);
    // Running away leaves the automatic start armed again, so the lists of nearby enemies must be
    // emptied as well, which the next check covers.
    EXPECT_TRUE(manager->checkingMinWaitTimeToActiveCombatOnSpotted);
    EXPECT_TRUE(around->charactersAround.empty());
    for (fighter& b : bandits) EXPECT_FALSE(b.actions->isTurnBasedCombatActionActive());
    // Not in turn mode any more: a second run does nothing.
    menu->runFromCurrentCombat();
    EXPECT_EQ(ran, 1);
}

TEST_F(TurnBasedCombat, anItemIsUsedOnTheActingCharacterAndReportedByName) {
    hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 2);
    // Brings health down to 40 so that the kit has something to heal; the later check compares
    // against this number.
    hero.life->updateHealthAmountWithoutUpdatingStatManager(0, 40);
    auto& buttonTemplate = engine::SceneObject::createTemplate("Item Button");
    buttonTemplate.addComponent<simpleUIButtonInfo>();
    // The template and the panel must both be set before the item list is shown, since that call
    // creates the buttons from one under the other.
    menu->inventoryItemButtonPrefab = &buttonTemplate;
    auto& panel = object("Items Panel");
    menu->inventoryItemsPanelParent = &panel.transform();
    open();
    menu->showInventoryItemListPanel();
    ASSERT_FALSE(menu->simpleUIButtonInfoInventoryButtonList.empty());
    simpleUIButtonInfo& button = *menu->simpleUIButtonInfoInventoryButtonList[0];
    // Buttons are named by their index in the list, while the item's real name is kept in the
    // button's own data.
    EXPECT_EQ(button.sceneObject().name(), "Item 0");
    EXPECT_EQ(button.getCurrentName(), content::kHealthKit);
    menu->selectInventoryItem(button.buttonObject.get());
    EXPECT_TRUE(menu->inventoryItemSelected);
    // Selecting marks the item and confirming consumes it, so the order matters. The stock goes
    // from 2 to 1, and the selection is cleared for the next use.
    menu->confirmToUseInventoryItem();
    EXPECT_GT(hero.life->healthAmount, 40);
    EXPECT_EQ(hero.inventory->getInventoryObjectAmountByName(content::kHealthKit), 1);
    EXPECT_EQ(used, std::vector<std::string>{std::string(content::kHealthKit) + " used"});
    EXPECT_FALSE(menu->inventoryItemSelected);
}

TEST_F(TurnBasedCombat, theCameraMovesUnderTheCombatPivotAndBackToItsRig) {
    auto& rig = object("Camera Rig");
    auto& cameraObject = object("Main Camera", &rig.transform());
    // An offset other than zero, so that the camera reaching the pivot's origin proves it really
    // moved.
    cameraObject.transform().setLocalPosition({0, 1.5f, -3});
    Camera& camera = cameraObject.addComponent<Camera>();
    manager->mainCamera = &camera;
    auto& pivot = object("Combat Pivot");
    pivot.transform().setPosition({10, 5, 0});
    turnBasedCombatSystem::turnBasedCombatCameraInfo combatView;
    combatView.Name = "Default Turn Based Combat Camera";
    combatView.cameraPosition = &pivot.transform();
    turnBasedCombatSystem::turnBasedCombatCameraInfo home;
    home.Name = "Return Camera To Player";
    home.setCameraBackToPlayer = true;
    // Without smoothing the return is finished within the call, which is why the checks after
    // closing the menu need no step().
    home.smoothCameraMovement = false;
    manager->turnBasedCombatCameraInfoList = {combatView, home};
    open();
    // The camera is put under the pivot straight away, while its movement there is still running;
    // the former parent is remembered for the way back.
    EXPECT_EQ(cameraObject.transform().parent(), &pivot.transform());
    EXPECT_EQ(manager->cameraParentTransform.get(), &rig.transform());
    // The fixed move takes half a second at the default speed.
    step(40);
    EXPECT_TRUE(cameraObject.transform().localPosition() == Vector3::zero());
    menu->openOrCloseMenuPanel(false);
    EXPECT_EQ(cameraObject.transform().parent(), &rig.transform());
    // The camera returns to the rig at local zero, not at the (0, 1.5, -3) it had before the
    // combat.
    EXPECT_TRUE(cameraObject.transform().localPosition() == Vector3::zero());
    // The remembered parent is cleared once it has been used for the return.
    EXPECT_EQ(manager->cameraParentTransform.get(), nullptr);
}

TEST_F(TurnBasedCombat, theCameraFallsBackToTheStateThatFitsTheLargerTeam) {
    auto& cameraObject = object("Main Camera");
    manager->mainCamera = &cameraObject.addComponent<Camera>();
    std::vector<engine::SceneObject*> pivots;
    // The four limits give pivots at indices 0 to 3, in the same order as the states. No state
    // here bears the name of the default view in the test above, so the choice rests on the
    // limits.
    for (int limit : {0, 1, 4, 6}) {
        pivots.push_back(&object("Pivot " + std::to_string(limit)));
        turnBasedCombatSystem::turnBasedCombatCameraInfo view;
        view.Name = "View " + std::to_string(limit);
        view.minTeamAmountToCheck = limit;
        view.cameraPosition = &pivots.back()->transform();
        // Keeps movement out of this test; the chosen parent is the whole result.
        view.smoothCameraMovement = false;
        manager->turnBasedCombatCameraInfoList.push_back(view);
    }
    open();
    // Teams of 1 and 2: the first state that serves two or more (limit 4).
    EXPECT_EQ(cameraObject.transform().parent(), &pivots[2]->transform());
}

TEST_F(TurnBasedCombat, formationsAreFoundByNameOrByTheLastOfTheExactSize) {
    // The order of registration is part of the test: "Wide" and "Line" have the same size and
    // side, and the later one must win when no name is given.
    for (auto [name, slots, side] :
         {std::tuple{"Wide", 2, false}, {"Line", 2, false}, {"Duo", 1, true}, {"Small", 1, false}})
        manager->turnBasedCombatTeamPositionsInfoDataList.push_back(&formation(name, slots, side));
    EXPECT_EQ(manager->getTurnBasedCombatTeamPositionsInfoData(2, "", false)->Name, "Line");
    // An exact name takes precedence over the later formation of equal size.
    EXPECT_EQ(manager->getTurnBasedCombatTeamPositionsInfoData(2, "Wide", false)->Name, "Wide");
    // Too few slots: the named one still serves when no exact fit exists for that side.
    EXPECT_EQ(manager->getTurnBasedCombatTeamPositionsInfoData(3, "Small", false)->Name, "Small");
    // The player's side has just "Duo" with one slot. Three are wanted and no name is given, so
    // nothing serves and the result is null.
    EXPECT_EQ(manager->getTurnBasedCombatTeamPositionsInfoData(3, "", true), nullptr);
}

TEST_F(TurnBasedCombat, membersWalkToTheirSlotsAndSetAtOnceFacesTheSameWay) {
    // Made without slots because the two below are written out, each as a position followed by
    // rotation angles.
    auto& data = formation("Bandits", 0, false);
    data.turnBasedCombatCharacterPositionsInfoList = {{{-2, 0, 5}, {0, 180, 0}},
                                                      {{2, 0, 5}, {0, 90, 0}}};
    manager->turnBasedCombatTeamPositionsInfoDataList.push_back(&data);
    open();
    // Two frames after opening, the first bandit is still on his way from (0, 0, 6) to (-2, 0, 5),
    // roughly 2.2 m.
    EXPECT_TRUE(bandits[0].actions->isAdjustingCharacterPositionInProcess());
    EXPECT_FALSE(menu->allCharactersPositionAdjusted());
    step(60);
    EXPECT_FALSE(bandits[0].actions->isAdjustingCharacterPositionInProcess());
    EXPECT_LT(Vector3::distance(bandits[1].root->transform().localPosition(), {2, 0, 5}), 0.02f);
    // Kept before the instant placement overwrites it. Both ways are given the same angles, so
    // walking and placing at once must end facing the same direction.
    const Quaternion walked = bandits[1].root->transform().localRotation();
    bandits[1].actions->setCharacterPositionAtonce({2, 0, 5}, {0, 90, 0}, false);
    EXPECT_LT(Quaternion::angle(walked, bandits[1].root->transform().localRotation()), 0.5f);
}

TEST_F(TurnBasedCombat, theStartCheckWaitsForTheSpottedPlayerAndAfterARunAway) {
    // The first bandit has spotted the player and fights him, 6 m away.
    auto& core = bandits[0].root->addComponent<findObjectivesSystem>();
    // The core is disabled and its state set by hand, so the start check sees a spotted player
    // without the core having to find him.
    core.setEnabled(false);
    core.onSpotted = true;
    core.targetToAttack = player.root;
    around->findObjectivesSystemList.push_back(&core);
    manager->enableWaitTimeToActivateTurnBasedCombat();
    const float armedAt = manager->lastTimeCheckingMinWaitTimeToActiveCombatOnSpotted;
    step(30);
    // A second arming keeps the first wait.
    manager->enableWaitTimeToActivateTurnBasedCombat();
    EXPECT_EQ(manager->lastTimeCheckingMinWaitTimeToActiveCombatOnSpotted, armedAt);
    EXPECT_FALSE(menu->menuOpened);
    // 130 frames since the first arming, about 2.2 s. Had the second arming restarted the wait,
    // only 100 frames would count, about 1.7 s, and the menu would still be closed.
    step(100);
    ASSERT_TRUE(menu->menuOpened) << "2 s after arming, the spotted player is in a combat";
    EXPECT_FALSE(manager->checkingMinWaitTimeToActiveCombatOnSpotted);

    // Run away: the check is armed at once, but no combat starts within the extra 3 s.
    around->charactersAround.push_back(&bandits[0].root->transform());
    around->findObjectivesSystemList.push_back(&core);
    menu->runFromCurrentCombat();
    // Added once more because running away empties the surroundings. Without them a closed menu
    // would merely show that there was nobody to fight.
    around->charactersAround.push_back(&bandits[0].root->transform());
    around->findObjectivesSystemList.push_back(&core);
    EXPECT_TRUE(manager->checkingMinWaitTimeToActiveCombatOnSpotted);
    // 2.5 s is longer than the usual 2 s wait, so a menu still closed here is due to the extra
    // time after running away. The next 60 frames reach 3.5 s and pass it.
    step(150);
    EXPECT_FALSE(menu->menuOpened);
    step(60);
    EXPECT_TRUE(menu->menuOpened);
}

TEST_F(TurnBasedCombat, freeModeResumesTurnsOnlyWithAnEnemyWithinReach) {
    open();
    menu->inputToggleCombatMode();
    EXPECT_FALSE(menu->menuOpened);
    // Free mode is held in three places, the menu, the manager and each fighter's actions, and
    // they have to change together.
    EXPECT_TRUE(menu->freeCombatActive);
    EXPECT_TRUE(manager->freeCombatActive);
    EXPECT_TRUE(bandits[0].actions->freeCombatActive);
    // In free mode the start check cannot be armed.
    manager->disableWaitTimeToActivateTurnBasedCombat();
    manager->enableWaitTimeToActivateTurnBasedCombat();
    EXPECT_FALSE(manager->checkingMinWaitTimeToActiveCombatOnSpotted);
    menu->inputToggleCombatMode();
    EXPECT_TRUE(menu->menuOpened) << "the bandits stand 6 m away";
    EXPECT_FALSE(bandits[0].actions->freeCombatActive);

    menu->inputToggleCombatMode();
    // Moved while in free mode, because the distance is measured at the moment turns are to be
    // resumed.
    for (fighter& b : bandits) b.root->transform().setPosition({0, 0, 31});
    menu->inputToggleCombatMode();
    EXPECT_FALSE(menu->menuOpened) << "31 m is beyond the 30 m limit: the combat ends";
    EXPECT_FALSE(menu->freeCombatActive);
    // Ending by distance clears the surroundings just as running away does.
    EXPECT_TRUE(around->charactersAround.empty());
}

TEST_F(TurnBasedCombat, statBarsShowEachParticipantsStatsWithTheirShortLabels) {
    auto& barTemplate = engine::SceneObject::createTemplate("Stat Bar");
    auto& record = barTemplate.addComponent<turnBasedCombatChararcterUIInfoObject>()
                       .mainTurnBasedCombatChararcterUIInfo;
    record.characterUIGameObject = &barTemplate;
    // Two rows, as many as the hero shows; a bandit with one stat leaves the second unused.
    for (int i = 0; i < 2; ++i) {
        auto& row =
            engine::SceneObject::create("Row " + std::to_string(i), &barTemplate.transform());
        turnBasedCombatChararcterUIInfoObject::turnBasedCombatStatUIInfo info;
        info.statObject = &row;
        info.useStatNameText = true;
        info.statNameText = &row.addComponent<engine::Text>();
        info.statSlider = &row.addComponent<engine::Slider>();
        record.turnBasedCombatStatUIInfoList.push_back(info);
    }
    menu->playerTeamStatsUIPrefab = &barTemplate;
    menu->enemyTeamStatsUIPrefab = &barTemplate;
    // "Health" has a short label and "Focus" has none, so the second row must fall back to the
    // full stat name.
    menu->statNameLettersInfoList = {{"Health", "HP"}};
    auto& stats = player.root->addComponent<playerStatsSystem>();
    // This variable hides the type of the same name for the rest of the test, so the health
    // component cannot be named here without qualification.
    playerStatsSystem::statInfo health;
    health.Name = "Health";
    health.currentValue = 70;
    health.useMaxAmount = true;
    health.maxAmount = 100;
    playerStatsSystem::statInfo focus;
    focus.Name = "Focus";
    focus.currentValue = 3;
    stats.statInfoList = {health, focus};
    player.root->getComponent<playerComponentsManager>()->mainPlayerStatsSystem = &stats;
    player.actions->characterStatsToShowList = {"Health", "Focus"};
    bandits[0].actions->characterStatsToShowList = {"Health"};
    // Stats, labels and templates are all in place before this call, since the bars are built from
    // them on opening.
    open();
    // One bar per participant, the player's team first: the hero at 0, the bandits at 1 and 2.
    ASSERT_EQ(menu->turnBasedCombatChararcterUIInfoList.size(), 3u);
    auto& heroBar = menu->turnBasedCombatChararcterUIInfoList[0];
    EXPECT_EQ(heroBar.characterUIGameObject->name(),
              "Health Bar " + player.life->getCharacterName());
    EXPECT_EQ(heroBar.turnBasedCombatStatUIInfoList[0].statNameText->text, "HP");
    EXPECT_EQ(heroBar.turnBasedCombatStatUIInfoList[1].statNameText->text, "Focus");
    EXPECT_FLOAT_EQ(heroBar.turnBasedCombatStatUIInfoList[0].statSlider->value(), 70);
    // The bandit shows one stat: its second row stays hidden.
    auto& banditBar = menu->turnBasedCombatChararcterUIInfoList[1];
    EXPECT_TRUE(banditBar.turnBasedCombatStatUIInfoList[0].statAssigned);
    EXPECT_FALSE(banditBar.turnBasedCombatStatUIInfoList[1].statAssigned);
    EXPECT_FALSE(banditBar.turnBasedCombatStatUIInfoList[1].statObject->activeSelf());
    stats.usePlayerStat("Health", 20);
    // The slider is read after this explicit refresh: 70 less the 20 used gives 50.
    menu->updateAllCharacterStatsUIValue();
    EXPECT_FLOAT_EQ(heroBar.turnBasedCombatStatUIInfoList[0].statSlider->value(), 50);
}

// ---- A fight the bandits play by their turn-based brains ----

// Each bandit's decision core hands its turns to its turn-based brain, whose one command is an
// order that strikes the player; the player strikes back from the command menu.
class BrainFight : public TurnBasedCombat {
  protected:
    // Counts the bandits' blows; the hero's strikes are not included.
    int strikes = 0;

    // Deals damage by way of applyDamage instead of setting the dead flag, so a fall here takes
    // the same path as in a fight. The contact point is 1 m above the target's origin.
    static void hit(engine::SceneObject& by, engine::SceneObject& target, float amount) {
        applyDamage::checkHealth(&by, &target, amount, Vector3(0, 0, 1),
                                 target.transform().position() + Vector3(0, 1, 0), &by, false,
                                 false, true, true, false, false, -1, -1);
    }

    // Builds the chain by which a turn reaches the order: the core points to the behaviour, the
    // behaviour to the brain, and the brain to the orders. It must run after equip(), because it
    // uses the fighter's actions and registry.
    void giveBrain(fighter& f) {
        auto* registry = f.root->getComponent<playerComponentsManager>();
        auto& motor = f.root->addComponent<playerController>();
        motor.setEnabled(false);  // placed, not walked: the combat moves the body itself
        motor.usedByAI = true;
        auto& core = f.root->addComponent<findObjectivesSystem>();
        auto& orders = f.root->addComponent<characterToReceiveOrders>();
        characterToReceiveOrders::characterOrderInfo strike;
        strike.Name = "Bandit Strike";
        strike.useEventOnOrderReceived = true;
        // The listener keeps the scene object's pointer instead of the fighter reference, so it
        // does not depend on where the fighter record is stored.
        engine::SceneObject* self = f.root;
        strike.eventOnOrderReceived.addListener([this, self] {
            ++strikes;
            hit(*self, *player.root, 10);
        });
        orders.characterOrderInfoList.push_back(std::move(strike));
        auto& brain = f.root->addComponent<AITurnBasedCombatSystemBrain>();
        brain.attackEnabled = true;
        // Much shorter than the walk to the line, so the brain is ready to strike before the
        // bandit has arrived. The first half second of the test relies on this.
        brain.minWaitToActivateAttack = 0.2f;
        brain.mainFindObjectivesSystem = &core;
        brain.mainPlayerController = &motor;
        brain.mainCharacterToReceiveOrders = &orders;
        brain.mainTurnBasedCombatActionsSystem = f.actions;
        brain.mainHealth = f.life;
        AITurnBasedCombatSystemBrain::turnBasedCombatAttackInfo command;
        // Must match the name of the order above, because the brain runs its command as the order
        // of that name.
        command.Name = "Bandit Strike";
        brain.turnBasedCombatAttackCategoryInfoList = {{"Blows", true, false, 0, {command}}};
        brain.ignoreIfLastCategoryPreviouslySelected = true;
        auto& behaviour = f.root->addComponent<turnBasedCombatAIBehavior>();
        behaviour.mainAITurnBasedCombatSystemBrain = &brain;
        core.turnBasedCombatAIBehavior = &behaviour;
        f.actions->mainAITurnBasedCombatSystemBrain = &brain;
        registry->mainPlayerController = &motor;
        registry->mainFindObjectivesSystem = &core;
    }

    void SetUp() override {
        // The base set-up comes first, since it creates the bandits and the menu that are extended
        // here.
        TurnBasedCombat::SetUp();
        for (fighter& b : bandits) giveBrain(b);
        // The player's strike hits the bandit the menu aims at.
        menu->eventOnCommandUsed.addListener([this](std::string command) {
            // The same event also reports used items, so anything but the strike is ignored.
            if (command != "Strike") return;
            // The target is looked up when the strike is used, not when the listener is added, so
            // the second strike finds the second bandit after the first has died.
            if (engine::SceneObject* target = menu->currentCharacterTargetInfo.mainGameObject.get())
                hit(*player.root, *target, 150);
        });
        // The bandits open the fight, 4 m from their places in the line, which they take in
        // about a second.
        bandits[0].team->thisTeamAlwaysSelectFirst = true;
        auto& line = formation("Bandit Line", 0, false);
        line.turnBasedCombatCharacterPositionsInfoList = {{{-2, 0, 2}, {0, 180, 0}},
                                                          {{2, 0, 2}, {0, 180, 0}}};
        manager->turnBasedCombatTeamPositionsInfoDataList.push_back(&line);
        for (fighter& b : bandits) b.actions->movementSpeed = 0.5f;
        step(2);
    }
    // Plays until `done` holds, at most `seconds` of game time.
    template <typename Done>
    bool playUntil(Done done, float seconds) {
        // The condition is tested before each frame and once more at the end, so it must be free
        // of side effects. It returns at once if it already holds; 6 seconds allow up to 360
        // frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) step();
        return done();
    }
};

// The first bandit's brain holds its command while the combat walks him to his place; then each
// bandit strikes in turn, the player strikes each down from the menu and the fight is won.
TEST_F(BrainFight, TheBanditsStrikeFromTheirPlacesAndThePlayerWins) {
    const float fullHealth = player.life->healthAmount;
    int won = 0;
    menu->eventOnCombatWinned.addListener([&] { ++won; });
    open();
    ASSERT_FALSE(menu->currentTurnForPlayerTeam) << "the bandits open the fight";
    ASSERT_TRUE(bandits[0].actions->isAdjustingCharacterPositionInProcess());
    // Half a second is well past the brain's 0.2 s wait, so the absence of a strike can only come
    // from the walk holding the command back.
    step(30);
    EXPECT_TRUE(bandits[0].actions->isAdjustingCharacterPositionInProcess());
    EXPECT_EQ(strikes, 0) << "a bandit struck while still walking to his place";

    ASSERT_TRUE(playUntil([&] { return strikes == 2; }, 6)) << "the bandits did not strike";
    EXPECT_FALSE(bandits[0].actions->isAdjustingCharacterPositionInProcess());
    // One strike of 10 from each bandit before the hero's first turn.
    EXPECT_FLOAT_EQ(player.life->healthAmount, fullHealth - 20);
    ASSERT_TRUE(playUntil([&] { return menu->currentTurnForPlayerTeam; }, 3));

    // In round 0 the hero fells the first bandit and the second answers with strike number 3; in
    // round 1 he fells the second and the fight ends.
    for (int round = 0; round < 2; ++round) {
        // Having the turn is not enough: the menu may still be waiting for fighters to reach their
        // places, and the button is pressed after that wait is over.
        ASSERT_TRUE(playUntil(
            [&] {
                return menu->currentTurnForPlayerTeam &&
                       !menu->checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel;
            },
            3));
        menu->checkButtonPressed(strikeButton);
        // Two ways out are needed, because the first strike passes the turn to the second bandit
        // while the last one finishes the combat instead.
        ASSERT_TRUE(
            playUntil([&] { return !menu->currentTurnForPlayerTeam || menu->combatFinished; }, 4));
        if (round == 0) {
            EXPECT_TRUE(bandits[0].life->isDead());
            ASSERT_TRUE(playUntil([&] { return strikes == 3; }, 4)) << "the second bandit";
        }
    }
    ASSERT_TRUE(playUntil([&] { return menu->combatFinished; }, 3));
    EXPECT_TRUE(menu->combatWinned);
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(bandits[1].life->isDead());
    EXPECT_EQ(strikes, 3) << "a dead bandit never strikes";
    // Three strikes of 10 in the whole fight: two in the opening round and one by the second
    // bandit after the first had fallen.
    EXPECT_FLOAT_EQ(player.life->healthAmount, fullHealth - 30);
}

}  // namespace
