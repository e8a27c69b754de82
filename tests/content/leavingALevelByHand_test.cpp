// Leaving a level played by hand: the level's door and its travel station wait for the player.
// Left idle well past the end of the level's last window he stays; walked through the door (the
// stick through the input layer) he goes on to the next level; at a station the use key opens
// the travel menu with the cursor free, its Close ends the use and locks the cursor, and the
// menu's Travel button takes him to the destination he clicked.
#include <cmath>
#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/playersMouse.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

std::string activeLevel() {
    return engine::SceneManager::activeScene().name();
}

// A level played by hand with its travel on, only the named areas built.
class LeavingByHand : public testing_support::DemoLevelFixture {
  protected:
    LeavingByHand(const char* level, std::vector<std::string> areas)
        : DemoLevelFixture(level, true), level_(level), areas_(std::move(areas)) {}
    const testing_support::TestSaveFolder data{"leaving_by_hand"};

    void SetUp() override {
        content::setLevelAreasOnly(areas_);
        content::AreaDriver::setPlayedByHand(true);
        DemoLevelFixture::SetUp();
        standAside();
        step(30);
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }
    void standAside() {
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    static engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key) {
        hands().pressKey(key);
        step(1);
        hands().releaseKey(key);
        step(2);
    }
    void click(const SceneObject& target) {
        ASSERT_TRUE(testing_support::pressPlayersMouseOn(target)) << target.name();
        step(1);
        testing_support::releasePlayersMouse();
        step(2);
    }
    // Steps until the level named `level` stands, at most `frames` frames.
    void waitForLevel(const char* level, int frames) {
        for (int i = 0; i < frames && activeLevel() != level; ++i) step(1);
    }
    // The level's own last window ends here: the pilot's run leaves then.
    static float exitTime() {
        const auto* clock = engine::findObjectOfType<content::LevelClock>();
        return clock && !clock->windows.empty() ? clock->windows.back().end : 0;
    }
    static bool cursorFree() {
        return !menuPause::isCursorLocked() && !engine::InputSystem::current()->cursorLocked;
    }

    const char* level_;

  private:
    std::vector<std::string> areas_;
};

class CompoundDoorByHand : public LeavingByHand {
  protected:
    CompoundDoorByHand() : LeavingByHand(content::kCompoundLevel, {"devices"}) {}
};

TEST_F(CompoundDoorByHand, IdleWellPastTheExitTimeThePlayerStaysInTheLevel) {
    const float end = exitTime() + 60;
    ASSERT_GT(end, 60.0f);
    while (content::levelTime() < end && activeLevel() == level_) step(1, 1.0f / 30.0f);
    EXPECT_EQ(activeLevel(), level_);
    EXPECT_LT(lineOf("travel: ", {}, 0), 0) << "the door went on by itself";
}

// Each level's door, with every area of the level built around it: he arrives facing it, and
// the forward key alone walks him through it to the next level.
struct DoorLevel {
    const char* level;
    const char* next;
};

class DoorByHand : public LeavingByHand, public testing::WithParamInterface<DoorLevel> {
  protected:
    DoorByHand() : LeavingByHand(GetParam().level, {}) {}
};

TEST_P(DoorByHand, WalkedThroughTheDoorThePlayerGoesOnToTheNextLevel) {
    levelManagerIngame* way = nullptr;
    for (auto* manager : engine::findObjectsOfType<levelManagerIngame>(false))
        if (manager->levelManagerID < 0) way = manager;
    ASSERT_NE(way, nullptr);
    const Vector3 to = way->transform().position() - player->transform().position();
    ASSERT_GT(Vector3::dot(player->transform().forward(), Vector3(to.x, 0, to.z).normalized()),
              0.9f);
    hands().pressKey(KeyCode::W);
    waitForLevel(GetParam().next, 600);
    hands().releaseKey(KeyCode::W);
    ASSERT_EQ(activeLevel(), GetParam().next);
    EXPECT_GE(lineOf("travel: the player walks through the door", {}, 0), 0);
    EXPECT_GE(lineOf(std::string("travel: through the door to the ") + GetParam().next, {}, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DoorByHand,
    testing::Values(DoorLevel{content::kCompoundLevel, content::kOutskirtsLevel},
                    DoorLevel{content::kOutskirtsLevel, content::kHarbourLevel},
                    DoorLevel{content::kHarbourLevel, content::kDepotLevel}),
    [](const testing::TestParamInfo<DoorLevel>& info) { return std::string(info.param.level); });

class YardStationByHand : public LeavingByHand {
  protected:
    YardStationByHand() : LeavingByHand(content::kCourseLevel, {"travel station"}) {}
    travelStationUISystem& menu() const { return *player->getComponent<travelStationUISystem>(); }
    bool menuShown() const {
        const SceneObject* panel = menu().travelStationMenu.get();
        return panel && panel->activeInHierarchy();
    }
    std::string selectedDevice() const {
        SceneObject* o = player->getComponent<usingDevicesSystem>()->getCurrentDeviceToUse();
        return o ? o->name() : std::string();
    }
    // The player walks up to the station (set down beside it) and waits for its prompt.
    void standAtTheStation() {
        player->transform().setPosition(Vector3(16.8f, player->transform().position().y, -1.5f));
        for (int i = 0; i < 60 && selectedDevice().empty(); ++i) step(1);
        ASSERT_EQ(selectedDevice(), "Yard Travel Station Use");
    }
    const SceneObject* destination(const std::string& name) const {
        for (const auto& info : menu().travelStationPanelInfoList)
            if (info.panelText && info.panelText->text == name) return info.panelGameObject.get();
        return nullptr;
    }
};

TEST_F(YardStationByHand, TheUseKeyOpensTheMenuWithTheCursorFreeAndItsCloseEndsTheUse) {
    standAtTheStation();
    ASSERT_TRUE(menuPause::isCursorLocked());
    ASSERT_FALSE(menuShown());
    tap(KeyCode::E);
    step(10);
    ASSERT_TRUE(menuShown());
    EXPECT_TRUE(cursorFree());
    EXPECT_NE(destination("The Yard"), nullptr);
    EXPECT_NE(destination("The Compound"), nullptr);
    EXPECT_TRUE(player->getComponent<playerController>()->usingDevice);

    // The menu's Close ends the station's use: the cursor is locked again and the use key
    // opens the menu anew.
    click(*SceneObject::find("Travel Close Button"));
    step(10);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(menuPause::isCursorLocked());
    EXPECT_FALSE(player->getComponent<playerController>()->usingDevice);
    EXPECT_EQ(activeLevel(), level_);
    tap(KeyCode::E);
    step(10);
    EXPECT_TRUE(menuShown());
}

TEST_F(YardStationByHand, TheMenusTravelButtonTakesThePlayerToTheCompound) {
    standAtTheStation();
    tap(KeyCode::E);
    step(10);
    ASSERT_TRUE(menuShown());
    const SceneObject* compound = destination("The Compound");
    ASSERT_NE(compound, nullptr);
    click(*compound);
    SceneObject* travel = SceneObject::find("Travel Button");
    ASSERT_NE(travel, nullptr);
    ASSERT_TRUE(testing_support::pressPlayersMouseOn(*travel));
    step(1);
    testing_support::releasePlayersMouse();
    waitForLevel(content::kCompoundLevel, 240);
    EXPECT_EQ(activeLevel(), content::kCompoundLevel);
}

}  // namespace
