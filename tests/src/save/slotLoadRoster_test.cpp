// A slot loaded through the save hub's load builds the level again, and the new level's game
// manager has the save hub of every player-run character of its roster read the slot as the
// level is built. The roster lists the player once, with his save hub: listed twice, his hub
// read every section of the slot into the level twice, and the second pass moved pickups the
// first had recreated onto each other's places.
#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotLoadingBay.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

class SlotLoadRoster : public level_saves::LevelAreaSaves {
  protected:
    SlotLoadRoster()
        : LevelAreaSaves(content::kDepotLevel, "loading bay", content::kLoadingBayStart) {}
};

TEST_F(SlotLoadRoster, TheLevelBuiltAgainListsThePlayerOnceWithHisSaveHub) {
    openTheArea();
    walkTo(aside, 5);
    saveAndLoadBack();
    playerCharactersManager* roster = playerCharactersManager::Instance();
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(roster->getPlayerListCount(), 1);
    EXPECT_EQ(roster->playerList[0].playerControllerGameObject.get(), player);
    EXPECT_EQ(roster->playerList[0].mainSaveGameSystem.get(), &saves());
}

}  // namespace
