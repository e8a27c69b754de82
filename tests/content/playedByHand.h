// A demo level played by the test's own hands, with a data folder of its own: the scripted pilot
// stands aside, the hands tap keys and click through the scripted input, the pause menu's Save
// and Load rows and the slot panel keep and give back a slot (the load builds the level again),
// and a level door takes the player to another level. The player and his parts are looked up
// on the level standing now.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace testing_support {

class PlayedByHand : public DemoLevelFixture {
  protected:
    // `areas`: the level's areas built and played (every area when empty).
    explicit PlayedByHand(std::string level, std::vector<std::string> areas = {})
        : DemoLevelFixture(std::move(level)), areas_(std::move(areas)) {}
    const TestSaveFolder data{"played_by_hand"};

    void SetUp() override {
        content::setLevelAreasOnly(areas_);
        DemoLevelFixture::SetUp();
        playByHand();
        step(30);  // the level has begun: the pause key pauses
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        engine::Preferences::deleteAll();
    }

    template <class T>
    T* part() const {
        return player->getComponent<T>();
    }
    static std::string activeLevel() { return engine::SceneManager::activeScene().name(); }

    // The scripted pilot stands aside: the test moves the player.
    void playByHand() {
        ASSERT_NE(player, nullptr);
        if (auto* pilot = part<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void tap(engine::KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(2);
    }
    // The player's own mouse pressed on the centre of `target` (the pilots' presses are
    // dropped when the level is played by hand); false when it is hidden or has no rectangle.
    static bool pressOn(const engine::SceneObject& target) {
        const auto* rect = target.getComponent<engine::RectTransform>();
        if (!rect || !target.activeInHierarchy()) return false;
        const auto corners = rect->worldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& mouse = engine::InputSystem::current()->scripted();
        mouse.moveMouse(engine::Vector2(centre.x, centre.y));
        mouse.pressMouseButton(0);
        return true;
    }
    static void letGoOfTheMouse() {
        engine::InputSystem::current()->scripted().releaseMouseButton(0);
    }
    // A click pressed on one frame, landing with the release.
    void click(const engine::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(pressOn(*target)) << target->name();
        step(1);
        letGoOfTheMouse();
        step(2);
    }
    void click(const std::string& name) { click(engine::SceneObject::find(name)); }

    // The pause menu's Save row, the slot and Save in the slot panel, then Close and Resume.
    void saveFromThePauseMenu() {
        pause();
        click(pauseRow("Pause Save Button"));
        click(slotEntry());
        ASSERT_TRUE(saves().canSave);
        click(&saves().saveButton->sceneObject());
        ASSERT_TRUE(saves().lastSaveSucceeded());
        click(&saves().saveMenu->transform().find("Close Button")->sceneObject());
        click(pauseRow("Resume Button"));
        ASSERT_FALSE(part<menuPause>()->gamePaused);
    }
    // The pause menu's Load row, the slot and Load: the level is built again from the slot.
    void loadFromThePauseMenu() {
        const int from = static_cast<int>(lines.size());
        pause();
        click(pauseRow("Pause Load Button"));
        click(slotEntry());
        ASSERT_TRUE(saves().canLoad);
        // The click lands with the release: the level the load leaves is gone then.
        ASSERT_TRUE(pressOn(saves().loadButton->sceneObject()));
        step(1);
        letGoOfTheMouse();
        for (int i = 0; i < 30 && lineOf(" loaded: ", {}, from) < 0; ++i) step(1);
        ASSERT_GE(lineOf(" level built: ", {}, from), 0) << "the level was not built again";
        // The level built again has begun: the pause key pauses.
        step(30);
        playByHand();
    }
    // Through a level door to the arrival point `arrivalID` of `level`.
    void walkThroughTheDoorTo(const char* level, int arrivalID) {
        content::buildLevelDoor(player->transform().position(), level, arrivalID)
            .setCurrentPlayerAndActivateChangeOfLevel(player);
        for (int i = 0; i < 240 && activeLevel() != level; ++i) step(1);
        ASSERT_EQ(activeLevel(), level);
        step(30);
        playByHand();
    }

    // The slot panel's entry the hands save to and load from.
    static constexpr int kSlot = 2;

    void pause() {
        tap(engine::KeyCode::Escape);
        ASSERT_TRUE(part<menuPause>()->gamePaused);
    }
    saveGameSystem& saves() const { return *part<saveGameSystem>(); }
    engine::SceneObject* pauseRow(const char* name) const {
        engine::Transform* row = part<menuPause>()->pauseMenu->transform().find(name);
        return row ? &row->sceneObject() : nullptr;
    }
    engine::SceneObject* slotEntry(int slot = kSlot) const {
        return saves().saveGameListElements.at(static_cast<size_t>(slot)).slotGameObject.get();
    }

  private:
    std::vector<std::string> areas_;
};

}  // namespace testing_support
