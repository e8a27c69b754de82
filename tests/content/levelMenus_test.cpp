// The menus a player has in every level, played by hand: the skills menu on its key, the aspect
// menu on its key (a click on the cap puts it on) and the map of the level on the map key, with
// the level's travel stations marked; the pause hub knows the player's HUD manager. So in each
// level on its own, through the level door into the next one, and after a save and a load there.
#include <string>

#include "content/player/playerAppearance.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/progression/travel/travelStationSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;

struct LevelCase {
    const char* level;
    // The level its door leads to, the arrival point there, and that level's map's title.
    const char* next;
    int nextArrival;
    const char* mapTitle;
    const char* nextMapTitle;
};

class LevelMenus : public testing_support::PlayedByHand,
                   public ::testing::WithParamInterface<LevelCase> {
  protected:
    // No area but the levels' fixtures: the menus are the player's own.
    LevelMenus() : PlayedByHand(GetParam().level, {"(the player alone)"}) {}

    bool capOn() const {
        for (const auto& group :
             part<characterCustomizationManager>()->characterAccessoriesTypeInfoList)
            for (const auto& info : group.characterObjectInfoList)
                if (info.Name == content::kCap)
                    return info.elementObject && info.elementObject->activeSelf();
        return false;
    }

    // Each menu opened with its key shows, and its key closes it again.
    void expectTheMenus(const char* mapTitle) {
        auto* skills = part<playerSkillsUISystem>();
        ASSERT_NE(skills, nullptr);
        tap(content::kSkillsMenuKey);
        EXPECT_TRUE(skills->skillsMenuOpened);
        ASSERT_TRUE(skills->skillsMenuPanel);
        EXPECT_TRUE(skills->skillsMenuPanel->activeInHierarchy());
        EXPECT_EQ(skills->currentSkillNameText->text, content::kLanternLight);
        tap(content::kSkillsMenuKey);
        EXPECT_FALSE(skills->skillsMenuPanel->activeInHierarchy());

        auto* aspect = part<inventoryCharacterCustomizationSystem>()
                           ->mainCharacterAspectCustomizationUISystem.get();
        ASSERT_NE(aspect, nullptr);
        tap(content::kAspectMenuKey);
        ASSERT_TRUE(aspect->menuPanelObject && aspect->menuPanelObject->activeInHierarchy());
        click(std::string(content::kCap) + " Button");
        EXPECT_TRUE(capOn());
        tap(content::kAspectMenuKey);
        EXPECT_FALSE(aspect->menuPanelObject->activeInHierarchy());

        auto* map = part<playerComponentsManager>()->getMapSystem();
        auto* window = part<mapWindowPanel>();
        ASSERT_TRUE(map && window);
        tap(KeyCode::M);
        step(30);
        ASSERT_TRUE(map->isMapOpened());
        EXPECT_EQ(map->currentBuildingName, mapTitle);
        EXPECT_GE(window->shownPartCount(), 1);
        for (travelStationSystem* station : engine::findObjectsOfType<travelStationSystem>(true))
            EXPECT_TRUE(window->markerIconPosition(station->sceneObject().name()))
                << station->sceneObject().name() << " is not marked on the map";
        tap(KeyCode::M);
        step(30);
        EXPECT_FALSE(map->isMapOpened());

        EXPECT_EQ(part<menuPause>()->mainPlayerHUDManager.get(),
                  part<playerComponentsManager>()->getPlayerHUDManager());
    }
};

TEST_P(LevelMenus, EachMenuOpensOnItsKeyInTheLevelThroughTheDoorAndAfterALoad) {
    const LevelCase& c = GetParam();
    {
        SCOPED_TRACE("in the level");
        expectTheMenus(c.mapTitle);
    }
    walkThroughTheDoorTo(c.next, c.nextArrival);
    {
        SCOPED_TRACE("through the door");
        expectTheMenus(c.nextMapTitle);
    }
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    {
        SCOPED_TRACE("after the load");
        EXPECT_TRUE(capOn()) << "the cap put on before the save";
        expectTheMenus(c.nextMapTitle);
    }
}

// The course keeps its own map, the yard's; the other levels show the one drawn from their
// ground and areas.
const LevelCase kLevels[] = {
    {content::kCourseLevel, content::kCompoundLevel, 2, "Demo Yard", "Compound"},
    {content::kCompoundLevel, content::kOutskirtsLevel, 3, "Compound", "Outskirts"},
    {content::kOutskirtsLevel, content::kHarbourLevel, 4, "Outskirts", "Harbour"},
    {content::kHarbourLevel, content::kDepotLevel, 5, "Harbour", "Depot"},
    {content::kDepotLevel, content::kCourseLevel, 1, "Depot", "Demo Yard"},
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMenus, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return std::string(info.param.level);
                         });

// The skills menu opens and closes as the inventory and the map do, through the pause hub's
// player-menu path: open, the pointer is free, the camera and the player hold and the hub
// knows a player menu is open; closed, the camera turns and the player moves again.
class SkillsMenuAsItsNeighbours : public testing_support::PlayedByHand {
  protected:
    SkillsMenuAsItsNeighbours() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    struct Seen {
        bool cursorLocked, cameraUsed, canMove, playerMenu;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        return {engine::InputSystem::current()->cursorLocked,
                part<menuPause>()->playerCameraManager->cameraCanBeUsedActive(),
                part<playerController>()->canMove, part<menuPause>()->playerMenuActive};
    }
};

TEST_F(SkillsMenuAsItsNeighbours, ItFreesThePointerAndHoldsTheCameraAsTheInventoryDoes) {
    step(30);
    const Seen playing = seen();
    EXPECT_TRUE(playing.cameraUsed);
    EXPECT_FALSE(playing.playerMenu);
    struct Menu {
        const char* name;
        KeyCode key;
    };
    std::vector<Seen> open, closed;
    for (const Menu& menu : {Menu{"inventory", KeyCode::I}, Menu{"map", KeyCode::M},
                             Menu{"skills", content::kSkillsMenuKey}}) {
        SCOPED_TRACE(menu.name);
        tap(menu.key);
        step(30);
        open.push_back(seen());
        EXPECT_FALSE(open.back().cursorLocked);
        EXPECT_FALSE(open.back().cameraUsed);
        EXPECT_FALSE(open.back().canMove);
        EXPECT_TRUE(open.back().playerMenu);
        tap(menu.key);
        step(30);
        closed.push_back(seen());
        EXPECT_TRUE(closed.back().cameraUsed);
        EXPECT_TRUE(closed.back().canMove);
        EXPECT_FALSE(closed.back().playerMenu);
    }
    EXPECT_EQ(open[2], open[0]) << "the skills menu open differs from the inventory open";
    EXPECT_EQ(closed[2], closed[0]) << "the skills menu closed differs from the inventory closed";
}

}  // namespace
