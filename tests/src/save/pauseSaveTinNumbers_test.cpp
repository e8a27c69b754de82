// The outskirts' pause-save window and the wardrobe after it, played by hand and saved and loaded
// through the pause menu's rows: the level built again goes on from the load's moment, past the
// drop of the window's tin of food, and the elements it sets out take the numbers of their names
// as in the run that saved them. So the wardrobe's bandit takes his own saved state, not the
// tin's, and the tin is as the slot had it: taken, gone; lying, there again; not yet dropped at
// the save, absent.
#include <ostream>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/outskirts/demoPauseSave.h"
#include "content/levels/outskirts/demoWardrobe.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/save/levelAreaSaves.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Where the tin is put down: halfway along the walk between the save and the load.
const Vector3 kTinAt((content::kPauseSaveX + content::kPauseWalkX) * 0.5f, 0, content::kPauseSaveZ);

// Whether the slot is saved before the drop (or once the bandit is set out), and what the
// player does with the tin and the bandit before the load.
struct TinCase {
    const char* name;
    bool savedBeforeTheDrop;
    bool tinTaken;
    bool banditShotDown;
};

class PauseSaveTinNumbers : public level_saves::LevelAreaSaves,
                            public ::testing::WithParamInterface<TinCase> {
  protected:
    PauseSaveTinNumbers()
        : LevelAreaSaves(content::kOutskirtsLevel, "pause save", content::kPauseSaveStart) {
        // West of the save spot on the strip: clear of the tin, the bandit and the vest.
        aside = Vector3(2, 0.02f, content::kPauseSaveZ);
    }
    // Both windows: the tin is dropped in the first, the bandit set out in the second. The
    // window's own hand (the pause-save pilot) stands aside with the scripted pilot.
    void SetUp() override {
        content::setLevelAreasOnly({"pause save", "wardrobe"});
        DemoLevelFixture::SetUp();
        playByHand();
        walkTo(aside, 30);  // the level has begun: the pause key pauses
    }

    static health* theBandit() { return character("Wardrobe Bandit"); }
    // The tins of food lying where the window puts its tin down (the bandit's loot falls at
    // the wardrobe, far to the north).
    static int tinsAtTheDrop() {
        int found = 0;
        for (pickUpObject* pickup : lying(content::kCannedFood)) {
            Vector3 off = pickup->transform().position() - kTinAt;
            off.y = 0;
            if (off.magnitude() < 0.5f) ++found;
        }
        return found;
    }

    // The player's hands on the pause menu: a click pressed on one frame and landing with the
    // release, the pause key tapped.
    void click(const SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(content::pressMouseOn(*target)) << target->name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void pause() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
        ASSERT_TRUE(player->getComponent<menuPause>()->gamePaused);
    }
    SceneObject* pauseRow(const char* name) const {
        engine::Transform* row =
            player->getComponent<menuPause>()->pauseMenu->transform().find(name);
        return row ? &row->sceneObject() : nullptr;
    }
    SceneObject* slotEntry() const {
        return saves()
            .saveGameListElements.at(static_cast<size_t>(content::kPauseSaveSlot))
            .slotGameObject.get();
    }
    void saveFromThePauseMenu() {
        pause();
        click(pauseRow("Pause Save Button"));
        click(slotEntry());
        ASSERT_TRUE(saves().canSave);
        click(&saves().saveButton->sceneObject());
        ASSERT_TRUE(saves().lastSaveSucceeded());
        click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
        click(pauseRow("Resume Button"));
        ASSERT_FALSE(player->getComponent<menuPause>()->gamePaused);
    }
    // The level is built again at the end of the frame the click on Load lands in: the test
    // takes the new level's player over before its first frame, so no scripted hand plays it.
    void loadFromThePauseMenu() {
        const int from = static_cast<int>(lines.size());
        pause();
        click(pauseRow("Pause Load Button"));
        click(slotEntry());
        ASSERT_TRUE(saves().canLoad);
        ASSERT_TRUE(content::pressMouseOn(saves().loadButton->sceneObject()));
        step(1);
        content::releaseMouse();
        for (int i = 0; i < 30 && lineOf(" level built: ", {}, from) < 0; ++i) step(1);
        ASSERT_GE(lineOf(" level built: ", {}, from), 0) << "the level was not built again";
        playByHand();
        step(10);
        ASSERT_GE(lineOf("slot 3 loaded: ", {}, from), 0);
        ASSERT_GE(content::LevelClock::resumedAt(), content::kPauseWalkTime);
    }
};

TEST_P(PauseSaveTinNumbers, TheTinAndTheBanditTakeTheirOwnSavedStates) {
    const TinCase& c = GetParam();
    if (c.savedBeforeTheDrop) {
        runUntil(content::kPauseWalkTime - 1);
        saveFromThePauseMenu();
    }
    runUntil(content::kPauseWalkTime + 0.2f);
    step(5);
    ASSERT_EQ(tinsAtTheDrop(), 1) << "the window's tin was not put down";
    if (c.tinTaken) {
        takeAll(content::kCannedFood);
        ASSERT_EQ(tinsAtTheDrop(), 0);
        ASSERT_EQ(carried(content::kCannedFood), 1);
    }
    runUntil(content::kWardrobeStart + 0.2f);
    step(5);
    ASSERT_NE(theBandit(), nullptr);
    if (c.banditShotDown) {
        shootDown(theBandit()->sceneObject());
        ASSERT_TRUE(theBandit()->isDead());
        walkTo(aside, 5);
    }
    if (!c.savedBeforeTheDrop) saveFromThePauseMenu();
    const bool tinInTheSlot = !c.savedBeforeTheDrop && !c.tinTaken;
    const int food = c.savedBeforeTheDrop ? 0 : carried(content::kCannedFood);
    step(30);

    // The level built again goes on from the load's moment, in the wardrobe's window: the tin
    // and the bandit are set out at its first frame.
    loadFromThePauseMenu();
    EXPECT_EQ(tinsAtTheDrop(), tinInTheSlot ? 1 : 0);
    EXPECT_EQ(carried(content::kCannedFood), food);
    if (c.banditShotDown) {
        EXPECT_EQ(theBandit(), nullptr) << "the bandit shot down before the save stands again";
    } else {
        ASSERT_NE(theBandit(), nullptr) << "the bandit standing at the save is gone";
        EXPECT_FALSE(theBandit()->isDead());
    }
    // Nothing comes back later in the window.
    step(60);
    EXPECT_EQ(tinsAtTheDrop(), tinInTheSlot ? 1 : 0);
}

const TinCase kTinCases[] = {
    {"TinTakenBanditStanding", false, true, false},
    {"TinLyingBanditShotDown", false, false, true},
    {"TinLyingBanditStanding", false, false, false},
    // As in the demo's run: saved just before the drop, the tin taken after the save.
    {"SavedBeforeTheDrop", true, true, false},
};

void PrintTo(const TinCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(, PauseSaveTinNumbers, ::testing::ValuesIn(kTinCases),
                         [](const ::testing::TestParamInfo<TinCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
