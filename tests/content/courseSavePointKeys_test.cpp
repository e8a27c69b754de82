// The course's save point played by hand through its keys: K opens the slot menu, Escape then
// closes only the slot menu, K does not open it over the pause menu, and F9 on an empty slot
// says so on the HUD.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/areaDriver.h"
#include "content/levels/course/demoSave.h"
#include "content/scenes/demoPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/text.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

// Drives the course level through scripted key presses alone and checks what each press leaves
// open. SetUp builds the level with hand play switched on and the pilot component disabled, so
// neither competes with the test's keys. Each tap advances the game by three steps, and the checks
// then read the player's components or the active texts in the scene.
class CourseSavePointKeys : public testing_support::DemoLevelFixture {
  protected:
    const testing_support::TestSaveFolder data{"course_save_point_keys"};

    void SetUp() override {
        // Static state that outlives the fixture, so TearDown has to clear it for later tests.
        content::AreaDriver::setPlayedByHand(true);
        DemoLevelFixture::SetUp();
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        step(30);
    }
    void TearDown() override { content::AreaDriver::setPlayedByHand(false); }

    // The steps after the release let the game see the key up, so two Escape taps in a row count
    // as two presses.
    void tap(engine::KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(2);
    }
    bool slotMenuOpen() const {
        engine::SceneObject* menu = player->getComponent<saveGameSystem>()->saveMenu.get();
        // A missing menu object counts as closed, as does one under an inactive parent.
        return menu && menu->activeInHierarchy();
    }
    bool paused() const { return player->getComponent<menuPause>()->gamePaused; }
    static bool shownOnHud(const std::string& text) {
        for (engine::Text* t : engine::findObjectsOfType<engine::Text>())
            if (t->text == text && t->sceneObject().activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(CourseSavePointKeys, onePressOneEffectAndAnEmptySlotSaysSo) {
    // Into the save point's volume.
    player->transform().setPosition(engine::Vector3(
        content::kSavePointX, player->transform().position().y, content::kSavePointZ));
    step(10);

    tap(engine::KeyCode::K);
    ASSERT_TRUE(slotMenuOpen());
    tap(engine::KeyCode::Escape);
    EXPECT_FALSE(slotMenuOpen());
    EXPECT_FALSE(paused()) << "the Escape that closed the slot menu paused the game too";

    // With the slot menu gone, the same key now pauses, which sets up the K check below.
    tap(engine::KeyCode::Escape);
    ASSERT_TRUE(paused());
    tap(engine::KeyCode::K);
    EXPECT_FALSE(slotMenuOpen()) << "the slot menu opened over the pause menu";
    tap(engine::KeyCode::Escape);
    EXPECT_FALSE(paused());

    // Checked before F9 too, so a message already showing cannot pass for its effect.
    EXPECT_FALSE(shownOnHud("Slot 2 holds no save"));
    tap(engine::KeyCode::F9);
    EXPECT_TRUE(shownOnHud("Slot 2 holds no save"));
}

}  // namespace
