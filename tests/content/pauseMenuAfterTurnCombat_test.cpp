// The pause menu after the compound's turn-based fight: the pilot plays the fight to its end and
// walks back, then the player pauses with Escape and clicks the pause menu's rows with the
// mouse. Each row opens its screen as it does before any fight: Save and Load the slot panel,
// Options its screen, and Resume plays on.
#include <string>
#include <vector>

#include "content/levels/compound/demoTurnCombat.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/demoMenuCanvases.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/raycastResult.h"
#include "engine/ui/rectTransform.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;

class PauseMenuAfterTurnCombat : public testing_support::DemoLevelFixture {
  protected:
    PauseMenuAfterTurnCombat() : DemoLevelFixture(content::kCompoundLevel) {}

    void SetUp() override {
        content::setLevelAreasOnly({"turn combat"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    menuPause& hub() const { return *player->getComponent<menuPause>(); }
    saveGameSystem& saves() const { return *player->getComponent<saveGameSystem>(); }

    SceneObject* row(const char* name) const {
        engine::Transform* found = hub().pauseMenu->transform().find(name);
        return found ? &found->sceneObject() : nullptr;
    }

    // What the pointer would hit at the centre of `target`, front first: a widget left over the
    // menu shows here.
    static std::string underPointer(const SceneObject& target) {
        auto* rect = target.getComponent<engine::RectTransform>();
        engine::EventSystem* events = engine::EventSystem::current();
        if (!rect || !events) return "nothing to ask";
        const auto corners = rect->worldCorners();
        engine::PointerEventData pointer(events);
        pointer.position = engine::Vector2((corners[0].x + corners[2].x) * 0.5f,
                                           (corners[0].y + corners[2].y) * 0.5f);
        std::vector<engine::RaycastResult> hits;
        events->raycastAll(pointer, hits);
        std::string names;
        for (const engine::RaycastResult& hit : hits)
            if (hit.gameObject) names += (names.empty() ? "" : ", ") + hit.gameObject->name();
        return names.empty() ? "nothing" : names;
    }

    // A click as a player makes it: pressed on one frame, landing with the release. A failure
    // names what lay under the pointer.
    void click(SceneObject* target) {
        ASSERT_NE(target, nullptr);
        SCOPED_TRACE(target->name() + " under the pointer: " + underPointer(*target));
        ASSERT_TRUE(content::pressMouseOn(*target));
        step(1);
        content::releaseMouse();
        step(2);
    }
    void pressEscape() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
    }
    bool screenOpen(const std::string& name) const {
        for (const menuPause::submenuInfo& entry : hub().submeneInfoList)
            if (entry.Name == name) return entry.menuOpened;
        return false;
    }
};

TEST_F(PauseMenuAfterTurnCombat, EveryPauseRowOpensItsScreenAfterTheFightIsLeft) {
    runUntil(content::kTurnCombatEnd);
    ASSERT_GE(lineOf("the combat is over, the camera is back with the player", "turn combat"), 0);
    ASSERT_FALSE(hub().gamePaused);
    // The fight's result panel, its Leave clicked, is gone from the screen.
    SceneObject* result = SceneObject::find("Turn Combat Result");
    EXPECT_TRUE(result == nullptr || !result->activeInHierarchy());

    pressEscape();
    ASSERT_TRUE(hub().gamePaused) << "Escape did not pause the game";
    ASSERT_TRUE(hub().pauseMenu->activeInHierarchy());

    // Save and Load open the slot panel; the panel's Close goes back to the pause screen.
    for (const char* const rowName : {"Pause Save Button", "Pause Load Button"}) {
        SCOPED_TRACE(rowName);
        click(row(rowName));
        EXPECT_TRUE(saves().saveMenu->activeInHierarchy()) << "the slot panel did not open";
        EXPECT_TRUE(screenOpen(rowName == std::string("Pause Save Button")
                                   ? content::kPauseSaveMenuName
                                   : content::kPauseLoadMenuName));
        engine::Transform* close = saves().saveMenu->transform().find("Close Button");
        ASSERT_NE(close, nullptr);
        click(&close->sceneObject());
        EXPECT_FALSE(saves().saveMenu->activeInHierarchy());
        EXPECT_TRUE(hub().pauseMenu->activeInHierarchy());
    }

    // Options opens its screen, and its Back row leads home to the pause screen.
    click(row("Pause Options Button"));
    EXPECT_TRUE(screenOpen(content::kPauseOptionsMenuName));
    click(SceneObject::find("Options Back Button"));
    EXPECT_TRUE(hub().pauseMenu->activeInHierarchy());

    // Resume plays on, the level's clock running again.
    click(row("Resume Button"));
    EXPECT_FALSE(hub().gamePaused);
    const float before = content::levelTime();
    step(10);
    EXPECT_GT(content::levelTime(), before);
}

}  // namespace
