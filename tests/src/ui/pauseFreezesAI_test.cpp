// The pause hub and the computer-run characters: the pause key and an in-game menu opened by its
// touch button freeze the scene's AI characters at the hub's priority and release them on the
// way back, a pause of a higher priority held by something else stays, and the player's own
// character is never touched.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Sets up a game manager with a roster, a player carrying the pause hub, and a guard marked as run
// by the AI. The hub reaches the characters through the game manager. The tests toggle menus and
// then read the guard's movement and animation flags and the priority of the pause it holds.
class PauseFreezesAI : public testing_support::SceneFixture {
  protected:
    gameManager* game = nullptr;
    menuPause* hub = nullptr;
    playerController* guard = nullptr;
    playerController* hero = nullptr;

    void SetUp() override {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
        auto& roster = objectWith<playerCharactersManager>("Roster");
        SceneObject& g = object("Game Manager");
        // Kept inactive until the roster is assigned, so the game manager does not start up
        // without it.
        g.setActive(false);
        game = &g.addComponent<gameManager>();
        game->charactersManager = &roster;
        g.setActive(true);

        SceneObject& player = object("Player");
        hero = &player.addComponent<playerController>();
        hub = &player.addComponent<menuPause>();
        hub->menuPauseEnabled = true;
        hub->mainGameManager = game;
        SceneObject& screen = object("Pause Menu", &player.transform());
        screen.setActive(false);
        menuPause::submenuInfo info;
        info.Name = "Pause Menu";
        info.menuGameObject = &screen;
        hub->submeneInfoList.push_back(info);
        playerCharactersManager::playerInfo entry;
        entry.Name = "Player";
        entry.playerControllerGameObject = &player;
        // Ties the hub to the player's roster entry, next to the object that holds the player's
        // controller.
        entry.pauseManager = hub;
        roster.playerList.push_back(entry);

        guard = &objectWith<playerController>("Guard");
        // This mark separates the guard from the player's character, which has the same controller
        // type but is left unmarked.
        guard->usedByAI = true;
        step(2);
    }
    bool frozen(const playerController& c) const {
        // Both effects are required: the character may not move and its animation speed is
        // overridden. A character with just one of them does not count as frozen.
        return !c.canMoveAI && c.overrideAnimationSpeedActive;
    }
};

TEST_F(PauseFreezesAI, thePauseKeyFreezesTheAIAtTheHubsPriorityAndTheResumeReleasesIt) {
    struct Case {
        const char* what;
        bool hubPausesAI;
        int heldPriority;  // a pause some other source already holds on the guard (0: none)
        bool frozenWhilePaused;
        bool frozenAfterResume;
    };
    // In the last row the guard already holds a pause of priority 3. The hub's pause at 2 does not
    // replace it, and the hub's resume at 2 does not lift it, so the guard stays frozen after the
    // menu closes.
    const Case cases[] = {
        {"the hub pauses the AI", true, 0, true, false},
        {"the hub leaves the AI alone", false, 0, false, false},
        {"a higher pause held elsewhere outlasts the menu", true, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub->pauseAIWhenPauseMenuOpened = c.hubPausesAI;
        hub->pauseCharacterPriority = 2;
        // Has to come before the hub pauses, so that the hub meets a guard who is already held.
        if (c.heldPriority > 0) QRN_Utils::pauseOrResumeCharacter(true, guard, c.heldPriority);

        hub->inputPauseGame();
        ASSERT_TRUE(hub->gamePaused);
        EXPECT_EQ(frozen(*guard), c.frozenWhilePaused);
        if (c.hubPausesAI) {
            // The higher priority stays on record: 3 when another source holds the guard,
            // otherwise the hub's own 2.
            EXPECT_EQ(guard->pauseCharacterPriority, c.heldPriority > 0 ? c.heldPriority : 2);
        }
        EXPECT_FALSE(frozen(*hero)) << "the player's own character is not an AI";

        // The same input call toggles, so the second one resumes the game.
        hub->inputPauseGame();
        ASSERT_FALSE(hub->gamePaused);
        EXPECT_EQ(frozen(*guard), c.frozenAfterResume);

        // Priority 10 is above those in the table, so this lifts whatever pause is left, such as
        // the 3 of the last row. Without it a held guard would carry over into a case placed after
        // that one.
        QRN_Utils::pauseOrResumeCharacter(false, guard, 10);
        step(1);
    }
}

TEST_F(PauseFreezesAI, anInGameMenuOpenedByItsTouchButtonFreezesTheAIUntilItCloses) {
    menuPause::ingameMenuInfo map;
    map.Name = "Map";
    map.pauseAIWhenOpenMenu = true;
    // Differs from the priorities used with the pause key, so the 1 read from the guard below
    // shows that the menu's own entry was used.
    map.pauseCharacterPriority = 1;
    hub->ingameMenuInfoList.push_back(map);
    menuPause::ingameMenuInfo notes;
    notes.Name = "Notes";
    hub->ingameMenuInfoList.push_back(notes);
    auto& mapPanel = objectWith<ingameMenuPanel>("Map Panel");
    // The shared name is what links this panel to its entry in the hub's list; the entry itself is
    // given no panel reference.
    mapPanel.menuPanelName = "Map";
    mapPanel.pauseManager = hub;
    auto& notesPanel = objectWith<ingameMenuPanel>("Notes Panel");
    notesPanel.menuPanelName = "Notes";
    notesPanel.pauseManager = hub;
    step(1);

    // The menu without the AI pause goes first, while the guard is still free, so a freeze caused
    // by merely opening a menu would show here.
    notesPanel.openOrCloseMenuFromTouch();
    EXPECT_FALSE(frozen(*guard)) << "a menu that does not pause the AI leaves it moving";
    notesPanel.openOrCloseMenuFromTouch();

    mapPanel.openOrCloseMenuFromTouch();
    ASSERT_TRUE(mapPanel.menuPanelOpened);
    EXPECT_TRUE(frozen(*guard));
    EXPECT_EQ(guard->pauseCharacterPriority, 1);
    EXPECT_FALSE(frozen(*hero));
    mapPanel.openOrCloseMenuFromTouch();
    EXPECT_FALSE(mapPanel.menuPanelOpened);
    EXPECT_FALSE(frozen(*guard));
    // Zero means no pause is held. A leftover priority could make a later, lower one be refused
    // even though the guard moves again.
    EXPECT_EQ(guard->pauseCharacterPriority, 0);
}

}  // namespace
